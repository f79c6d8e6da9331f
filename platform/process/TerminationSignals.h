#pragma once

// A request to end the program from outside (SIGTERM, as a session's end, another program or a
// test sends it; SIGINT and SIGHUP from a terminal) ends it as the user's closing does: the event
// loop closes every window, each with its own close handling, and the program leaves main()
// through its destructors. Call once, after the application object exists.
void QuitOnTerminationSignals();
