// Unit repFaturas: the printed receivable invoice, A4 portrait: the issuer,
// the invoice with its value in words, the drawee, the payments, and the
// instalments, notes and titles it groups, two to a line. The service
// invoice's layout (TqrFaturasServicos) lists the notes one to a line with
// their parts, services and ISS, and the instalments of each kind apart.
#pragma once

#include <repGenHeader.h>

#include <QStringList>

class TqrFaturas : public TqrGenHeader {
public:
    TqrFaturas();
    ~TqrFaturas() override;

    // Set by the screen before printing.
    int FaturaId = 0;
    QString ValorFatura;  // "VALOR DA FATURA:"
    QString Resto;        // "RESTO À PAGAR:"
    QString Credito;      // "CRÉDITO:"

    // The lines of a two-per-line list: each line holds two rows, the last
    // one's right group blank for an odd count; one blank line for none.
    static QStringList DuasPorLinha(const QStringList& Itens, int Largura);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    virtual void PreencherDetalhe();
    // The customer's address line and the lists under the invoice block.
    virtual QString EnderecoSacado();
    virtual void PreencherListas();
    // The lines of the grouped notes, and of the grouped titles under Cabecalho.
    QStringList ListaNotas();
    QStringList ListaTitulos(const QString& Cabecalho);

    TztIBQuery qryDuplicatas;
    TztIBQuery qryNotas;
    TztIBQuery qryContasReceber_Items;
    TQRBand* DetailBand1{};
    TQRMemo* qrmListas{};
    // The value labels of the detail band, by name.
    QMap<QString, TQRLabel*> FValores;

private:
    void CriarComponentes();
};

class TqrFaturasServicos : public TqrFaturas {
public:
    TqrFaturasServicos();
    int TipoEndereco = 0;  // 0 billing, 1 collection

protected:
    QString EnderecoSacado() override;
    void PreencherListas() override;

    TztIBQuery qryDuplicatasServicos;
};
