#pragma once
// Delphi's text files and the raw print of such a file through the command interpreter.
// A text file is written in code page 1252 with CR LF line ends. Windows paths on drive C
// ("C:\Dup.txt") are files in a configured folder that stands for "C:\": the environment
// variable KOVRA_DRIVE_C, else the current folder.
#include <QByteArray>
#include <QFile>
#include <QString>

// The folder standing for "C:\".
QString PastaDriveC();
// A Windows path on drive C as a path in that folder; any other path is left as it is.
QString CaminhoLocal(const QString &Caminho);
// The full path of a file name in the current folder, written as Windows writes it
// ("C:\Dup.txt") when the current folder is inside the folder standing for "C:\".
QString ExpandFileName(const QString &Nome);
// "C:" for a path on a drive, else empty.
QString ExtractFileDrive(const QString &Caminho);

// Text in code page 1252; a character outside it becomes "?".
QByteArray EncodeCp1252(const QString &Texto);

void AssignFile(QFile &F, const QString &Nome);
// Creates (or empties) the assigned file; a file that cannot be created raises Exception
// with the file's path.
void Rewrite(QFile &F);
// One line and CR LF; a failed write raises Exception with the file's path.
void Writeln(QFile &F, const QString &Linha = QString());
void CloseFile(QFile &F);

// The raw print of a file as the command interpreter did it: only
// "command.com /<drive> type <file> > <port>" is accepted, and the file goes unchanged to
// the port's target (the text printer's port targets; with KOVRA_PRINT_TO set, a file named
// as the port in that folder), never through a shell. Answers
// more than 31 when sent; otherwise 2 (file), 11 (a command of another form) or 5 (the
// port refused), with WinExecErro() saying which file or port.
unsigned WinExec(const QString &CmdLine, int CmdShow);
QString WinExecErro();
// The last command line given to WinExec, as it was given.
QString WinExecUltimoComando();
