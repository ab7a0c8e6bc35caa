// Unit repFichaCliente: the record sheet of one customer ("FICHA DO CLIENTE"):
// the registration data, the purchases with the last twelve months, the
// payment history of the receivables and the purchases by payment form.
// Reads only.
#pragma once

#include <repGenHeader.h>

#include <QStringList>

#include <initializer_list>

// One field of a record sheet's registration block: its bold label at
// (Left, line Linha) and its value label at LeftValor, Largura wide.
struct TCampoFicha {
    const char* Rotulo;  // UTF-8
    const char* Coluna;
    qreal Left, Linha, LeftValor, Largura;
};
// What the registration block leaves to its sheet: the detail band and the
// document labels, which follow the person kind (PreencherCampoFicha).
struct TCadastroFicha {
    TQRBand* Detalhe{};
    TQRLabel* RotuloCPF{};
    TQRLabel* RotuloRG{};
};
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

    TQRBand* DetailBand1{};
    TQRBand* ChildHistorico{};
    TCadastroFicha FCadastro;
    // The value labels of the registration data, by column name.
    QList<QPair<QString, TQRLabel*>> FCampos;
    // Purchases, then the financial history: the value labels in print order.
    QList<TQRLabel*> FCompras;
    QList<TQRLabel*> FFinanceiro;
};

// The registration block of a record sheet on Relatorio: the column header
// Titulo over a line, then the detail band, Altura high, with each of Campos
// and the CPF/CNPJ and RG/CGF pair on the third line (labelled RotuloCPF,
// RotuloRG until the row's kind is known); the value labels by column name in
// Valores.
TCadastroFicha CriarCadastroFicha(TqrGenHeader& Relatorio, const QString& Titulo,
                                  std::initializer_list<TCampoFicha> Campos, qreal Altura, const QString& RotuloCPF,
                                  const QString& RotuloRG, QList<QPair<QString, TQRLabel*>>& Valores);
// The band that opens a record sheet's history under Detalhe: a line and
// Titulo centred; the history's bands follow it.
TQRBand* CriarResumoFicha(TQRBand& Detalhe, const QString& Titulo);
// The value of a registration column as every sheet shows it, from Dados'
// row into Valor: the person kind, its RG or CGF, the CEP, the bank, and any
// other column as plain text; a sheet shows its own columns (its code, the
// CPF/CNPJ, dates, codes it translates) before it comes here.
void PreencherCampoFicha(TDataSet& Dados, const QString& Coluna, TQRLabel& Valor);
// The document labels of the row's person kind: CPF/RG, or CNPJ/CGF.
void RotularDocumentosFicha(TDataSet& Dados, const TCadastroFicha& Cadastro);

// The bank of a record sheet: its code, " - " and its name; the code alone
// when no bank has it, empty for an empty code.
QString DescricaoBancoFicha(const QString& Codigo);

// The month lines of a record sheet's history from Meses (ANO, MES, VALOR,
// newest first): Quantidade months back from the newest with rows (this
// month when none), "Mmm/aa" and the value, 0,00 for a month without rows.
void PreencherMesesFicha(TDataSet& Meses, int Quantidade, QStringList& Rotulos, QStringList& Valores);
