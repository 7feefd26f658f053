# The main window, start-up and the program.
