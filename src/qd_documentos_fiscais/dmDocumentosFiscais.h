// Unit dmDocumentosFiscais: the header of a fiscal document (table notas):
// issued and received notes of every model and consumer receipts, with the
// lines, payments, cheques and referenced documents of the row it stands on,
// the look-ups of the fiscal screens, the history log (notas_hist), the
// record digest stamped on every write, and the document totals with the
// spreading of discount and freight over the lines. Each posted row is
// written at once in the object's transaction; the caller commits. Amount
// setters marked "cut" store the value cut (not rounded) to two or three
// decimals, as the fiscal documents keep it.
#pragma once

#include "dmNotas_Cheques.h"
#include "dmNotas_Items.h"
#include "dmNotas_Pgtos.h"
#include "dmNotas_Ref.h"

#include <DB.h>
#include <dmDataSetBizObj.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class IPeriodo;
class TIBTransaction;

class TDocumentosFiscais : public TDataSetBizObj {
    Q_OBJECT
public:
    // The four children are created on the same context and opened empty.
    explicit TDocumentosFiscais(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    // For a reader that finds its document at once (FindByKey opens the
    // children): they are created closed, which saves four empty queries.
    struct TFilhosFechados {};
    TDocumentosFiscais(QObject* Owner, TDBContext Ctx, TFilhosFechados);
    ~TDocumentosFiscais() override;

    // A Null key finds nothing; the children follow the found row (or are
    // opened empty).
    bool FindByKey(const QVariant& Key) override;
    // The current company's documents; both arguments are ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    bool FindByIDSimples(int ID);  // the children follow the found row
    // As FindByKey, the lines in the order of the column list Ordem.
    bool FindByIDOrdenandoItens(const QVariant& ID, const QString& Ordem);
    // As FindByKey, the change row among the payments (the emission shows it).
    bool FindByKeyIncluindoTroco(const QVariant& Key);
    // The same with the lines holding only the columns ColunasDosItens (see
    // TNotas_Items::FindByNotaComColunas): a reader of a few of them.
    bool FindByKeyIncluindoTroco(const QVariant& Key, const QString& ColunasDosItens);
    // The document issued on DataVenda's day; when nothing is found the
    // children stay on their previous document.
    bool FindBySerieModeloDocumento(const QString& Serie, const QString& Modelo, const QString& Documento,
                                    TDateTime DataVenda, bool IncluirTroco);
    bool FindBySerieModeloNumero(const QString& Serie, const QString& Modelo, const QString& Documento,
                                 bool IncluirTroco);
    // The current company's issued NF-e (model 55, status E, T, C or M) of
    // the period, whose end day counts whole; a blank CFOP means every CFOP.
    // Quantidade gets their count; true when the list is not empty.
    virtual bool FindEmitidasPorPeriodo(const IPeriodo& Periodo, int& Quantidade, const QString& CFOP);
    // The new-row defaults; an override that wants them calls this first.
    virtual void InicializarNovoRegistro();

    bool EstaCancelada();  // status C or M
    // Appends an entry to the history of the current company's document
    // found by the four keys, in Transacao (none: a transaction of its own on the shared
    // connection, committed at once). An empty Status records the document's
    // current one; UsuarioID -1 the logged-on user. Raises
    // uAppCore::EValidationError for a blank remark and when no document
    // matches, writing nothing.
    static void RegistrarHistorico(const QString& Tipo, const QString& Documento, const QString& Serie,
                                   const QString& Modelo, const QString& Observacoes, const QString& Status,
                                   int UsuarioID, TIBTransaction* Transacao = nullptr);
    // The same for the note of id NotaId: a save that has just written the
    // note names it by its id, as supplier notes may share a number.
    static void RegistrarHistorico(int NotaId, const QString& Observacoes, const QString& Status, int UsuarioID,
                                   TIBTransaction* Transacao = nullptr);
    // The record digest of the notas row DataSet stands on (or is writing).
    static QString CalcularHash(TDataSet& DataSet);
    QString GerarHash();

    // Totals of the header from its lines, with the 5 % service tax and the
    // accounting total; the row is posted (and written).
    void SumarizarDocumento();
    // The document discount spread over the lines not cancelled in
    // proportion to their net values, the rounding rest to the first line of
    // the largest net value; each changed line is posted (and written).
    void RatearDesconto();
    // The document freight spread the same way; each line's tax base is
    // rebuilt from its value after the discount share and its freight, by its
    // taxation letter.
    void RatearFrete();

    TNotas_Items& Items() { return *FItems; }
    TNotas_Pgtos& Pgtos() { return *FPgtos; }
    TNotas_Cheques& Cheques() { return *FCheques; }
    TNotas_Ref& Ref() { return *FRef; }
    // Called with the payments dataset whenever a new payment row starts,
    // before its nota_id is set.
    TDataSetNotifyEvent OnNovoPgto() const { return FOnNovoPgto; }
    void SetOnNovoPgto(TDataSetNotifyEvent Value) { FOnNovoPgto = std::move(Value); }

    // Identity, classification and state.
    int GetID();
    void SetID(int Value);
    void SetCodEmpresa(const QVariant& Value);
    void SetEstacao(const QVariant& Value);
    QVariant GetSetorID();
    void SetSetorID(const QVariant& Value);
    QString GetEspecie();
    void SetEspecie(const QString& Value);
    QString GetModelo();
    void SetModelo(const QString& Value);
    QString GetSerie();
    void SetSerie(const QString& Value);
    QString GetDocumento();
    void SetDocumento(const QString& Value);
    QString GetTipo();
    void SetTipo(const QString& Value);
    QVariant GetTipoNotaID();
    void SetTipoNotaID(const QVariant& Value);
    QString GetCFOP();
    void SetCFOP(const QString& Value);
    QString GetStatus();
    void SetStatus(const QString& Value);
    bool GetEmitida();
    void SetEmitida(bool Value);
    void SetCanCancel(bool Value);
    void SetIsVenda(bool Value);
    void SetImpresso(bool Value);
    bool GetRomaneioImpresso();
    void SetRomaneioImpresso(bool Value);
    void SetIsNFServico(bool Value);
    void SetTipoPrecoConfEntrada(bool Value);
    void SetTotalizado(bool Value);
    QString GetFinNFe();
    void SetFinNFe(const QString& Value);
    void SetFinCupom(const QString& Value);
    QString GetIndPres();
    void SetIndPres(const QString& Value);
    QVariant GetIndIntermed();
    QVariant GetCodIntermed();
    QString GetFrete();
    void SetFrete(const QString& Value);
    void SetTipoFatura(const QString& Value);
    void SetSeloFin(int Value);
    QVariant GetPedidoID();
    void SetPedidoID(const QVariant& Value);
    QVariant GetTransportadorID();
    void SetTransportadorID(const QVariant& Value);
    int GetVolumes();
    void SetVolumes(int Value);
    QString GetVolumesEsp();
    double GetPesoBruto();
    void SetPesoBruto(double Value);  // cut 3
    double GetPesoLiq();
    void SetPesoLiq(double Value);  // cut 3
    QVariant GetDataVenda();
    void SetDataVenda(const QVariant& Value);
    TDateTime GetDataVendaAsDateTime();
    void SetDataVendaAsDateTime(TDateTime Value);
    QVariant GetDataEntSaid();
    void SetDataEntSaid(const QVariant& Value);
    QVariant GetObservacao();
    void SetObservacao(const QVariant& Value);
    QVariant GetObsFisco();
    void SetCodUsuario(const QVariant& Value);
    QVariant GetCodVendedor();
    void SetCodVendedor(const QVariant& Value);
    void SetCodCorretor(const QVariant& Value);

    // The counterpart as printed on the document.
    QVariant GetCodCliente();
    void SetCodCliente(const QVariant& Value);
    QVariant GetCodFornecedor();
    void SetCodFornecedor(const QVariant& Value);
    QString GetNomeCliente();
    void SetNomeCliente(const QString& Value);
    QVariant GetEndereco();
    void SetEndereco(const QVariant& Value);
    int GetNumero();
    void SetNumero(int Value);
    QVariant GetBairro();
    void SetBairro(const QVariant& Value);
    QVariant GetCidade();
    void SetCidade(const QVariant& Value);
    QVariant GetUF();
    void SetUF(const QVariant& Value);
    QVariant GetCEP();
    void SetCEP(const QVariant& Value);
    QVariant GetFone();
    void SetFone(const QVariant& Value);
    QVariant GetCGC();
    void SetCGC(const QVariant& Value);
    void SetCGF(const QVariant& Value);
    QVariant GetCodMunicipio();
    void SetCodMunicipio(const QVariant& Value);

    // Totals; the setters cut to two decimals unless marked "unchanged".
    Currency GetTotal();
    void SetTotal(Currency Value);
    Currency GetValorDesc();
    void SetValorDesc(Currency Value);
    Currency GetTotDescIt();
    void SetTotDescIt(Currency Value);
    void SetVrDescSuframa(Currency Value);
    Currency GetValorFrete();
    void SetValorFrete(Currency Value);
    Currency GetValorSeguro();
    void SetValorSeguro(Currency Value);
    Currency GetOutrasDespesas();
    void SetOutrasDespesas(Currency Value);
    Currency GetValorContabil();
    void SetValorContabil(Currency Value);
    void SetVrServicos(Currency Value);
    Currency GetValorComissao();
    void SetValorComissao(Currency Value);
    void SetValorComissaoCorretor(Currency Value);
    void SetPercICMSFrete(double Value);
    Currency GetBaseICMSNormal();
    void SetBaseICMSNormal(Currency Value);
    Currency GetVrICMSNormal();
    void SetVrICMSNormal(Currency Value);
    void SetBaseCalc2(Currency Value);
    void SetVrICMS2(Currency Value);
    void SetBaseCalc3(Currency Value);
    void SetVrICMS3(Currency Value);
    Currency GetBaseICMSSubst();
    void SetBaseICMSSubst(Currency Value);
    Currency GetVrICMSSubst();
    void SetVrICMSSubst(Currency Value);
    void SetBaseIsentas(Currency Value);
    void SetBaseOutras(Currency Value);
    void SetBaseNaoTribICMS(Currency Value);  // unchanged
    void SetBaseReducao(Currency Value);
    void SetBaseAntecipado(Currency Value);
    void SetICMSAntecipado(Currency Value);
    void SetICMSRetido(Currency Value);
    void SetBaseIPI(Currency Value);
    Currency GetValorIPI();
    void SetValorIPI(Currency Value);
    void SetVrIsentasIPI(Currency Value);
    void SetVrOutrasIPI(Currency Value);
    Currency GetVrIPIDevolucao();
    void SetVrIPIDevolucao(Currency Value);
    Currency GetBaseISS();
    void SetBaseISS(Currency Value);
    Currency GetVrISS();
    void SetVrISS(Currency Value);
    void SetVrBasePIS(Currency Value);     // unchanged
    void SetVrBaseCOFINS(Currency Value);  // unchanged
    void SetVrBaseFCP(Currency Value);
    Currency GetVrFCP();
    void SetVrFCP(Currency Value);
    void SetVrBaseFCPST(Currency Value);
    Currency GetVrFCPST();
    void SetVrFCPST(Currency Value);
    void SetVrBaseFCPSTRet(Currency Value);
    Currency GetVrFCPSTRet();
    void SetVrFCPSTRet(Currency Value);
    Currency GetVrICMSUFDest();
    Currency GetVrFCPUFDest();
    Currency GetVrII();
    Currency GetVrTotImp();
    void SetVrTotImp(Currency Value);  // unchanged
    Currency GetVrTotImpFed();
    void SetVrTotImpFed(Currency Value);  // unchanged
    Currency GetVrTotImpEst();
    void SetVrTotImpEst(Currency Value);  // unchanged
    Currency GetVrTotImpMun();
    void SetVrTotImpMun(Currency Value);  // unchanged
    Currency GetVrBCIRRF();
    Currency GetVrIRRF();
    Currency GetVrRetPIS();
    Currency GetVrRetCOFINS();
    Currency GetVrRetCSLL();
    void SetVrBaseIS(Currency Value);  // unchanged
    void SetVrIS(Currency Value);      // unchanged
    Currency GetVrBaseIBSCBS();
    void SetVrBaseIBSCBS(Currency Value);  // unchanged
    Currency GetVrIBSUF();
    void SetVrIBSUF(Currency Value);  // unchanged
    Currency GetVrIBSMun();
    void SetVrIBSMun(Currency Value);  // unchanged
    Currency GetVrCBS();
    void SetVrCBS(Currency Value);  // unchanged
    Currency GetVrNFTot();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
    // The children follow the header's current row.
    void SeguirDocumento();
    void AbrirFilhosVazios();
    void AbrirFilhosDoDocumento(bool IncluirTroco);
    // A look-up that opens the children itself.
    bool AbrirSemSeguir(const QStringList& Condicoes, const QVariantMap& Parametros);
    bool AbrirDocumento(const QVariant& ID, const QString& Ordem, bool IncluirTroco,
                        const QString& ColunasDosItens = QString());
    void pgtosNewRecord(TDataSet& DataSet);

private:
    int Inteiro(const char* Coluna);
    QString Texto(const char* Coluna);
    double Numero(const char* Coluna);
    bool Logico(const char* Coluna);
    QVariant Valor(const char* Coluna);
    void DefinirInteiro(const char* Coluna, int Value);
    void DefinirTexto(const char* Coluna, const QString& Value);
    void DefinirNumero(const char* Coluna, double Value);
    void DefinirLogico(const char* Coluna, bool Value);
    void DefinirValor(const char* Coluna, const QVariant& Value);
    // A weight or rate cut at Casas decimals (TruncarValor); money setters cut
    // with TruncarDinheiroComFolga, its exact form.
    void DefinirCortado(const char* Coluna, int Casas, double Value);

    std::unique_ptr<TNotas_Items> FItems;
    std::unique_ptr<TNotas_Pgtos> FPgtos;
    TDataSetNotifyEvent FOnNovoPgto;
    std::unique_ptr<TNotas_Cheques> FCheques;
    std::unique_ptr<TNotas_Ref> FRef;
    bool FSemSeguir = false;  // the running look-up opens the children itself
};

// The consumer-receipt header: kind "C", model "37", series "F", freight "9"
// and direction "S" on new rows.
class TCuponsFiscais : public TDocumentosFiscais {
    Q_OBJECT
public:
    using TDocumentosFiscais::TDocumentosFiscais;
    void InicializarNovoRegistro() override;
};
