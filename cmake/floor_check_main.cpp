// floor_check_main.cpp: the entry of a floor's link check. It runs nothing: linking every
// object of the floor against only the floors below is the check.
int main() { return 0; }
