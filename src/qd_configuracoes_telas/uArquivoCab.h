// Unit uArquivoCab: the cabinet (.cab) files the backup wizard writes. The
// cabinet is built from the files named so far and written on Fechar, packed
// with MSZIP (the writer has no LZX).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TArquivoCab {
public:
    // Where Fechar writes; nothing is created yet.
    void Abrir(const QString& Caminho);
    // Arquivo is read when the cabinet is written, under NomeGuardado.
    void Adicionar(const QString& Arquivo, const QString& NomeGuardado);
    // Writes the cabinet (replacing a file of that name); a file that can't be
    // read or a cabinet that can't be written raise EInOutError naming it.
    // Does nothing when not opened or already written.
    void Fechar();

    // The stored names, in order.
    static QStringList Listar(const QString& Caminho);
    // Unpacks every file into Pasta, under its stored name.
    static void Extrair(const QString& Caminho, const QString& Pasta);

private:
    QString FCaminho;
    QList<std::pair<QString, QString>> FArquivos;  // file, stored name
};
