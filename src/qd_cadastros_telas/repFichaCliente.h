// Unit repFichaCliente: the record sheet of one customer ("FICHA DO CLIENTE"):
// the registration data, the purchases with the last twelve months, the
// payment history of the receivables and the purchases by payment form.
// Reads only.
#pragma once

#include <repGenHeader.h>

#include <QStringList>

class TqrFichaCliente : public TqrGenHeader {
public:
    TqrFichaCliente();
    ~TqrFichaCliente() override;

    // Previewed on the station's report printer, then freed.
    static void Imprimir(int CodCliente);

    int CodCliente = 0;

    // The purchases by payment form (parameter acodcliente): the regular sale
    // notes' whole value under each form they were paid with, the change
    // line "80" and zero payments left out.
    static QString SqlFormasPgto();
    // The sale notes per month in [dt_ini, dt_fin], newest first.
    static QString SqlMeses();

    TQRMemo* qrmFormasPgto{};
    // The same rows as the block, a slice each, labelled with its share.
    TQRChart* qrcFormasPgto{};
    TQRMemo* qrmMeses{};
    TQRMemo* qrmValoresMeses{};

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void DetailBand1BeforePrint();
    void ChildHistoricoBeforePrint();

    TztIBQuery qryCompras;
    TztIBQuery qryPagosEmDia;
    TztIBQuery qryPagosAtraso;
    TztIBQuery qryAVencer;
    TztIBQuery qryFormasPgto;
    TztIBQuery qryMeses;

private:
    void CriarComponentes();
    void CriarCadastro();
    void CriarHistorico();
    // Label and value, the value filled before the band prints.
    TQRLabel* Campo(TQRBand& Banda, const QString& Rotulo, qreal Left, qreal Top, qreal LeftValor, qreal Largura);

    TQRBand* DetailBand1{};
    TQRBand* ChildHistorico{};
    TQRLabel* qrlCPF{};
    TQRLabel* qrlRG{};
    // The value labels of the registration data, by column name.
    QList<QPair<QString, TQRLabel*>> FCampos;
    // Purchases, then the financial history: the value labels in print order.
    QList<TQRLabel*> FCompras;
    QList<TQRLabel*> FFinanceiro;
};

// The bank of a record sheet: its code, " - " and its name; the code alone
// when no bank has it, empty for an empty code.
QString DescricaoBancoFicha(const QString& Codigo);

// The month lines of a record sheet's history from Meses (ANO, MES, VALOR,
// newest first): Quantidade months back from the newest with rows (this
// month when none), "Mmm/aa" and the value, 0,00 for a month without rows.
void PreencherMesesFicha(TDataSet& Meses, int Quantidade, QStringList& Rotulos, QStringList& Valores);
