// Unit dmConhecimentosTransporte: freight bills (conhecimentos de transporte).
// One bill is its header, the stored inbound notes it carried and the
// payables it created, nested in the header's packet, so that one apply
// writes them together in the caller's transaction with the freight's share
// in the carried products' cost and the postings on the carrier's account.
// The caller commits or rolls back.
#pragma once

#include <Currency.h>
#include <DBClient.h>
#include <dmConsulta.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

#include <memory>

// What the query screen asks for; a plain holder, nothing is checked here.
class IParamsConsultaCTe {
public:
    virtual ~IParamsConsultaCTe() = default;
    QString Ordem;                // a column, optionally followed by " desc" or " asc"
    QString Texto;                // value of the text criterion
    QVariant CFOP;                // Null: none
    QVariant TransportadoraID;    // used only above 0
    int ComparadorData = 0;       // 0 and 6 between, 1 >, 2 <, 3 >=, 4 <=, 5 not between
    TDateTime DataInicial, DataFinal;
    QVariant Modal, Modelo, Situacao, Tipo, TipoServico;  // Null: none
    int CampoTexto = 0;           // 1..7 (see ColunaDoCampo); 0 none
    int CampoData = 0;            // 1..4 (see ColunaDaData); 0 none
};
class TParamsConsultaCTe : public IParamsConsultaCTe {};
using IParamsConsultaCTePtr = std::shared_ptr<IParamsConsultaCTe>;

class TConhecimentosTransporte : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TConhecimentosTransporte(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TConhecimentosTransporte() override;

    TDataSet& GetDataSet() override;  // the bill client dataset
    bool FindByKey(const QVariant& Key) override;
    // Every bill of every company, in the order list Ordem.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    // Null arguments add no condition.
    bool FindByDocumento(const QVariant& Modelo, const QVariant& TransportadoraID, const QVariant& Documento);
    bool FindByChaveAcesso(const QVariant& Chave);
    // The current company's bills matching Params; the number of rows.
    int Pesquisar(const IParamsConsultaCTe& Params);
    static QString ColunaDoCampo(int Campo);
    static QString ColunaDaData(int Campo);

    // Deletes the notes and payables first, so that the freight's share and
    // the account postings are reversed when the bill goes.
    void Delete() override;
    // Checks the bill (unless it is being deleted), then applies header,
    // notes and payables with the freight's share; the refused rows' count.
    int ApplyUpdates() override;

    TClientDataSet& GetItens() { return *cdsItens; }
    TClientDataSet& GetContasPagar() { return *cdsContasPagar; }
    bool NovoConhecimento() const { return FNovo; }

    // Links the stored note of that number, series, model and supplier.
    void LancarNota(const QString& Documento, const QString& Serie, int Fornecedor, const QString& Modelo);
    Currency TotalNotas();
    static Currency SomarValorContabil(TDataSet& DataSet);
    Currency TotalTitulos();
    void Validar();
    void ValidarContasPagar();
    // Raises when the carrier already has a payable with that document and
    // split; IgnorarID leaves one stored payable (the one being changed) out.
    void VerificarTituloExistente(int Fornecedor, const QString& Documento, const QString& Desdobramento,
                                  const QVariant& IgnorarID = QVariant());

    // The share of the bill BillId's total (payer "1") over the note's
    // lines into its products' cost in the note's company, and back.
    void RatearFreteNoCusto(int NotaID);
    void EstornarFreteDoCusto(int NotaID);

    // Description texts of the codes, as the bill query computes them.
    static QString DescricaoModelo(const QString& Modelo);
    static QString DescricaoSituacao(const QString& Situacao);

    TDateTime GetDtEmissao();
    QString GetDocumento();
    QString GetFrete();
    QString GetModelo();
    QString GetSerie();
    QString GetChaveAcesso();
    QVariant GetTransportadoraID();
    Currency GetVrTotal();
    void SetDocumento(const QString& Valor);
    void SetModelo(const QString& Valor);
    void SetTransportadoraID(const QVariant& Valor);
    void SetVrMercadoria(Currency Valor);

protected:
    TDataSource DSMD;
    TIBQuery qryItens;
    TIBQuery qryContasPagar;
    TClientDataSet cdsDados;
    TClientDataSet* cdsItens = nullptr;        // owned by cdsDados
    TClientDataSet* cdsContasPagar = nullptr;  // owned by cdsDados

    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                    TUpdateKind UpdateKind, bool& Applied) override;

private:
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void LigarDetalhes();
    void BuscarTransportadora();
    void BuscarCFOP();
    void BuscarNota(TDataSet& Itens);
    void AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void AplicarNota(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void AplicarTitulo(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    // After the rows: the stored bill's old shares out, the new total in.
    void RedistribuirFrete();
    int ProximoId(const char* Gerador);
    // Refuses, before anything is written, what the freight share would
    // divide by zero.
    void ValidarRateio();

    bool FNovo = false;
    bool FExcluindo = false;
    int FContadorItens = 0;
    int FContadorTitulos = 0;
    int FIdAplicado = 0;
    QString FDocumentoAplicado;
    // The stored bill before the save: its payer and its notes.
    QString FFreteAntes;
    QList<int> FNotasAntes;
    bool FGravando = false;
    IConsultaPtr FCustoRateio, FParteRateio;
};
