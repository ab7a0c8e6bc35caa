// Unit dmManTabelaPrecosModel: the working set of the price-table
// maintenance: the products of the company at work that match a filter, each
// with the one sale price being maintained and the margin that goes with it,
// the cost base and the percentages the price calculator reads. Edits stay in
// the client dataset until Salvar writes them in a transaction of its own,
// with an audit of every sale-price change. Free of widgets.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <System.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class IConnectionSession;
class ICalcPrecos;
class TSysEventLogger;

class TManTabelaPrecosModel : public QObject {
    Q_OBJECT
public:
    explicit TManTabelaPrecosModel(QObject* Owner = nullptr);
    ~TManTabelaPrecosModel() override;

    // The price column (first) and margin column (second) of a price index 0..5.
    static QString ColunaPreco(int Indice);
    static QString ColunaMargem(int Indice);
    // The select list with the margin and price columns of Indice.
    static QString MontarCampos(int Indice);

    void Abrir();
    TClientDataSet& GetDados() { return cdsDados; }
    int PrecoACalcular() const { return FPrecoACalcular; }
    void SetPrecoACalcular(int Indice);
    // Condicao: the product filter frame's condition over "produtos p"; empty: every product.
    void Pesquisar(const QString& Condicao);

    void CalcularPrecosVenda();
    void RecalcularMargens();
    void ZerarPrecoProdSemEstoque();
    void AtualizarDataPrecoVenda();
    // Every row's price raised (Percentual > 0) or lowered by Percentual,
    // rounded half to even to Decimais places (2 when Arredondar is off). A
    // reduction beyond 100 % gives 0, never a negative price. The cursor
    // ends on the last row.
    void Reajustar(int Decimais, bool Arredondar, double Percentual);
    // Tipo 0 increase (v / (1 - P/100)), 1 reduction (v × (1 - P/100)), 2 copy.
    void CopiarPrecos(int Origem, int Tipo, double Percentual);
    // EArgumentoInvalido outside 0..2, before any row changes.
    void ArredondarPrecos(int Decimais);
    void CopiarParaTodos(const QString& Campo);
    // True when every change was written. A refused row rolls everything back
    // (audit included), reports through OnErroAplicacao, and every change
    // stays pending.
    bool Salvar();
    void DesfazerTudo();
    void DesfazerRegistro(TBookmark Registro);
    void DesfazerAtual();
    int AlteracoesPendentes() const;
    bool TemRegistros() const;
    bool RegistroAlterado() const;
    bool MargemNegativa() const;
    bool PrecoZerado() const;
    bool PrecoReduzido() const;
    QString GetCodigoProduto() const;
    // The index name made current: "idx_<field>", or with "$Desc" when that
    // one was current already.
    QString OrdenarPorCampo(const QString& Campo);
    void DesabilitarControles();
    void HabilitarControles();

    void RecalcularPreco();
    void RecalcularMargem();

    // The message names the product and the changed fields of the refused
    // row, then the database's own text.
    std::function<void(TManTabelaPrecosModel& Model, const QString& Mensagem)> OnErroAplicacao;

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    std::shared_ptr<ICalcPrecos> MontarParametros();
    void cdsDadosAfterOpen(TDataSet& D);
    void cdsDadosCalcFields(TDataSet& D);
    void dspDadosUpdateData(TDeltaDataSet& Delta);
    void dspDadosAfterUpdateRecord(TDeltaDataSet& Delta, TUpdateKind Kind);
    void dspDadosUpdateError(TDeltaDataSet& Delta, EDatabaseError& E, TResolverResponse& Response);
    // Every row from the first, edited through Mudar and posted; the cursor
    // stays where it was unless ManterPosicao is off.
    void ParaCadaLinha(const std::function<void()>& Mudar, bool ManterPosicao = true);
    void PostarEdicao();

    std::shared_ptr<IConnectionSession> FSessao;  // its transaction is trsManTabelaPrecos
    std::unique_ptr<TSysEventLogger> FLogger;
    int FPrecoACalcular = 0;
    bool FRecalculandoPreco = false;
    bool FRecalculandoMargem = false;
    QString FFalha;  // the product and fields of the row refused by the last save
};
