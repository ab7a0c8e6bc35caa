// Unit uArquivosTemporarios: files the program hands to the desktop's
// programs (attachments, fetched documents) live in one private temporary
// folder, readable by this user only and removed when the program ends.
#pragma once

#include <QByteArray>
#include <QString>

// A stored file name as a name in one folder: no folders, no characters a
// shell or another system reads specially, never empty nor hidden.
QString NomeArquivoSeguro(const QString& Nome);

// Conteudo written under Nome made safe, in a folder of its own inside the
// private one (two files of the same name never overwrite each other); the
// file's path. Raises Exception when the folder or the file cannot be written.
QString GravarArquivoTemporario(const QByteArray& Conteudo, const QString& Nome);

// Whether the name's extension is a document or image type a desktop program
// may open (never a program or script).
bool TipoAbrivelNaArea(const QString& Nome);
