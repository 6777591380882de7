// turn_table.cpp: TurnTable, the quarter turn of every rotation state.
// FIXME: the table arrives with the rotation issue.
