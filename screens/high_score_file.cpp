// high_score_file.cpp: the high-score file's bytes, read and written apart from the window.
// FIXME: the file format arrives with the high-score issue.
