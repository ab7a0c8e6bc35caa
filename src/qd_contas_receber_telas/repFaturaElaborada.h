// Unit repFaturaElaborada: the forms the receivables console fills for a
// title on the report printer. TqrFormularioTitulo keeps their variable
// labels and memos by name (each of the invoice's two halves has its own,
// the second named with "2": both receive the same text). TqrFaturaElaborada
// is the invoice: two identical halves, each with the logo, the company
// heading, the invoice and its instalments, the customer, the amount in
// words, the acknowledgement and the drawee's signature.
#pragma once

#include <repGenHeader.h>

#include <QMap>
#include <QStringList>

#include <initializer_list>

class TqrFormularioTitulo : public TqrGenHeader {
public:
    TqrFormularioTitulo();

    // Every label or memo of that name (and its twin): the text, or the lines.
    void Definir(const QString& Nome, const QString& Texto);
    void DefinirLinhas(const QString& Nome, const QStringList& Linhas);
    // The text of a label or the lines of a memo as filled (first of the twins).
    QString Valor(const QString& Nome) const;

protected:
    static constexpr qreal Largura = 718;  // the printable width of a letter page

    TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = false,
                     qreal Pixels = 10);
    // A variable label or memo, registered under its name.
    TQRLabel* Campo(TQRBand& Banda, const QString& Nome, qreal Left, qreal Top, qreal Width, bool Negrito = false);
    TQRMemo* Memo(TQRBand& Banda, const QString& Nome, qreal Left, qreal Top, qreal Width, qreal Height);
    TQRDBImage* Logo(TQRBand& Banda, qreal Left, qreal Top);

    // A caption and its variable label, both Top below the block's top.
    struct TCampoRotulado {
        const char* Rotulo;
        const char* Campo;
        qreal Left, Top, LeftCampo, Largura;
    };
    // Each caption with its label, named with Sufixo, from Top.
    void Campos(TQRBand& Banda, qreal Top, const QString& Sufixo, std::initializer_list<TCampoRotulado> Lista);
    // The logo, the company heading and the day, month and year of the
    // form's date, from Top, over a rule.
    void CabecalhoEmpresa(TQRBand& Banda, qreal Top, const QString& Sufixo);

private:
    QMultiMap<QString, TQRLabel*> FRotulos;
    QMultiMap<QString, TQRMemo*> FMemos;
};

class TqrFaturaElaborada : public TqrFormularioTitulo {
public:
    TqrFaturaElaborada();

protected:
    // One half from Top; Sufixo "" or "2" names its controls. Its headings
    // ("qrlTituloFatura", "qrlTituloDuplicatas") and remark ("qrlObservacao")
    // are labels a descendant may fill.
    void MontarMetade(TQRBand& Banda, qreal Top, const QString& Sufixo);

    TQRBand* DetailBand1{};
    TQRBand* qrbAssinatura{};
};
