// Unit dmConAvanNotasItemsModel: the advanced query of the lines of the
// fiscal documents: the filter values, the count of the rows before they are
// loaded, and the lines with their document, participant and every tax base
// and value. Every filter value is bound as a parameter. Free of widgets.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QVariant>

class TConAvanNotasItemsModel : public QObject {
    Q_OBJECT
public:
    // Above this many rows the screen asks before loading them.
    int LimiteSemPergunta = 20000;

    explicit TConAvanNotasItemsModel(QObject* Owner = nullptr);
    ~TConAvanNotasItemsModel() override;

    // Every filter off, Tipo "E", the period on the entry/exit date, no period.
    void LimparFiltros();
    void SetCFOP(const QVariant& Valor) { FCFOP = Valor; }
    void SetParticipante(const QVariant& Valor) { FParticipante = Valor; }
    void SetProduto(const QVariant& Valor) { FProduto = Valor; }
    void SetCST(const QVariant& Valor) { FCST = Valor; }
    void SetDocumento(const QVariant& Valor) { FDocumento = Valor; }
    void SetModelo(const QVariant& Valor) { FModelo = Valor; }
    void SetPeriodo(IPeriodoPtr Periodo) { FPeriodo = std::move(Periodo); }
    // "E": the participant is a supplier; "S": a customer.
    void SetTipo(const QString& Tipo) { FTipo = Tipo; }
    void SetUsarDataEmissao(bool Valor) { FUsarDataEmissao = Valor; }
    // Products go by reference where the company says so.
    void SetProdutoPorReferencia(bool Valor) { FPorReferencia = Valor; }

    // The rows the current filters select; "Período inválido" without a period.
    int ContarRegistros();
    // Loads them; true with a row.
    bool Consultar();
    TClientDataSet& GetDataSet() { return cdsDados; }
    QString SQL() { return qryDados.SQL().Text(); }

    // The participant's name (Tipo 0 Entrada: supplier, 1 Saída: customer); "(NAO CADASTRADO)" without one.
    static QString ObterNomeParticipante(const QString& Codigo, int Tipo);
    // A typed product's description: by reference first where products go by
    // it, then by bar code where the station reads them, then by code; "" when none.
    static QString DescricaoProduto(const QString& Texto, bool PorReferencia, bool PorCodBarras);

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    // The conditions bound into Parametros.
    void MontarCriterios(TParams& Parametros);
    void cdsDadosAfterOpen(TDataSet& D);

    QVariant FCFOP, FParticipante, FProduto, FCST, FDocumento, FModelo;
    IPeriodoPtr FPeriodo;
    QString FTipo = QStringLiteral("E");
    bool FUsarDataEmissao = false;
    bool FPorReferencia = false;
};
