// Unit uExportadorSysPDV: the product table ("sysppro.txt") and the section
// table ("syspsec.txt") the point-of-sale program SysPDV reads, fixed-width
// lines in Windows-1252, each ended by CR LF, written from the company's
// products and from the product classes.
//
// Numbers are written with "." whatever the process's separator is, which
// is never switched: a number formatted for the file cannot reach a screen
// in the file's form. Each file is written aside and put in place only when
// whole: an error leaves the earlier file as it was, never half a table.
#pragma once

#include <SysUtils.h>

#include <QByteArray>
#include <QString>

class TIBSQL;

// One line per product of the current company, in the order of its code;
// 509 characters while the code has at most 14 digits.
class TExportadorProdutosParaSysPDV {
public:
    TExportadorProdutosParaSysPDV(const QString& Arquivo, TDateTime Hoje);
    void Exportar();
    // The line of the product row Produto (the columns of the query of
    // Exportar), without its line end.
    QString Linha(const TIBSQL& Produto) const;

private:
    QString FArquivo;
    QString FHoje;  // yyyymmdd
};

// One line per product class: the code, at least two digits with zeros, and
// the description in 30 characters; 32 characters while the code is under 100.
class TExportadorClassesSysPDV {
public:
    explicit TExportadorClassesSysPDV(const QString& Arquivo);
    void Exportar();
    static QString Linha(int Codigo, const QString& Descricao);

private:
    QString FArquivo;
};

class TExportadorSysPDV {
public:
    static constexpr const char* ArquivoProdutos = "sysppro.txt";
    static constexpr const char* ArquivoClasses = "syspsec.txt";

    QString PastaDestino;
    bool ExportarProdutos = false;
    bool ExportarClasses = false;
    // The date both files carry; the default is today.
    TDateTime Hoje;

    // The products first, then the classes; a failure in the products ends
    // the run. Without a folder, nothing is written (EValidationError).
    void Exportar();
};
