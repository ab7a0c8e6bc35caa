// Unit fmCustomLanNotaFiscal: the base of every screen that records a fiscal
// note issued elsewhere (purchases and other inbound notes, returns,
// transfers, sale notes issued outside the system) and of the viewers of
// recorded notes. It holds one note in memory (uDadosLancamento: the header
// with its items, payments, titles and referenced documents), the look-up
// lists, the defaults of a new note, the participant and header reactions,
// the actions and keys, the checks before a save and the save itself, which
// the headless steps of uGravacaoNotaEntrada write in the form's own
// transaction ("read_committed", "no_rec_version", "wait"), committed once.
//
// A note being typed is kept in a recovery file in the user's data folder
// (owner-only) after each posted item; the file is offered when the same
// participant is typed again and removed after the save commits, so a note
// typed when the program dies is not lost.
//
// The direction layers and the leaves fill in what depends on the note kind
// through the virtual operations below, declared in the order of their slots.
// The save itself is the rules' (TGravacaoNotaLancada and its kinds): the
// screen makes the kind of its note (CriarGravacao), hands it what its boxes
// hold (PreencherGravacao) and calls it once.
#pragma once

#include <fmToolBarForm.h>

#include <ActnList.h>
#include <DB.h>
#include <DBClient.h>
#include <dmConnection.h>
#include <uContaItemGen.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TztDbValueCombobox;
class TfrmDlgStatus;
class TItensNotaEntrada;
class TGravacaoNotaLancada;

class TfrmCustomLanNotaFiscal : public TfrmCustomMDI {
    Q_OBJECT
public:
    ~TfrmCustomLanNotaFiscal() override;
    // The option the screen is opened by, which the note's cancellation
    // names when it moves money (none: that movement is refused).
    virtual QString DireitoNota() const { return {}; }

    // ---- the virtual operations, in the order of their slots ----------------
    // The product typed on the current item (TipoCodigo 0 code, 1 reference,
    // 2 barcode); false when there is none.
    virtual bool CarregarDadosProduto(const QString& Codigo, const QString& ExprAliquotaICMS, int TipoCodigo);
    // A stored note of the participant with this number, model and series,
    // in the screen's direction.
    virtual bool ExisteNota(const QVariant& Participante, const QString& Modelo, const QString& Numero,
                            const QString& Serie) = 0;
    // Opens the stored note of the participant and the screen's number, model
    // and series; false when there is none.
    virtual bool CarregarNota(const QVariant& Participante) = 0;
    virtual Currency GetValorTotal();
    virtual void VerificarDuplicatasGeradas() {}
    // Run by the instalment split before its dialog opens.
    virtual void ValidarCredito() {}
    virtual void ValidarSerie();
    virtual QVariant GetCodParticipante() = 0;
    virtual void CalcularBaseCOFINS();
    virtual void CalcularBasePIS();
    virtual void PesquisarProduto();
    virtual void PesquisarCFOPItem();
    virtual void PesquisarPedido() = 0;
    virtual void PesquisarOrcamento() = 0;
    virtual void PesquisarParticipante() = 0;
    virtual void PesquisarCFOP();
    virtual QString GetSQLTiposNota() = 0;
    virtual void ValidarCabecalho();
    // An imported file's total (vNF) against the note's: a difference over
    // one centavo asks; No raises "Operação cancelada pelo usuário".
    void ConferirTotalDoArquivo();
    virtual void ValidarNumero();
    virtual void ValidarItens();
    virtual bool ExigeCFOPItem() { return true; }
    virtual void LimparTributacaoItem();
    virtual void HabilitarParticipante(bool Habilitar) = 0;
    // Called last on every header data change.
    virtual void DoDadosAlterados(TField* Campo) { (void)Campo; }
    virtual void AtualizarDadosParticipante(const QVariant& Codigo) = 0;
    virtual void ValidarCFOPUF(const QString& CFOP, const QString& UFParticipante, const QString& UFEmpresa);
    virtual QString GetCFOPPadrao(bool Contribuinte, int Tipo, const QString& UF);
    virtual void CalcularTotais();
    virtual void ValidarNota();
    virtual void PrepararNovoLancamento(int NotaId);
    virtual void DoDepoisCalcularTotais() {}
    virtual void NovoLancamento();
    virtual void DoAntesCarregarProduto() {}
    // The item CFOP typed: its note type and, when it does not fit the
    // states, a question (No: the CFOP is not taken).
    virtual void AvisarCFOPIncompativelUF(const QString& CFOP);
    virtual void ValidarParticipante();
    virtual void ValidarChaveAcesso(const QString& Chave);
    virtual QString GetEspecie() = 0;
    virtual QString GetModelo() = 0;
    virtual QString GetStatusInicial() = 0;
    virtual QString GetSerie();
    virtual QString GetNumero();
    virtual QString GetTipo() = 0;
    virtual QVariant GetAmbiente() { return {}; }
    virtual QString GetTextoHistorico();
    // A paper note keeps no XML nor protocol.
    virtual bool GuardaXMLProtocolo() { return true; }
    virtual void ValidarEndereco();
    virtual void CalcularValorMercadorias();
    virtual bool PermiteIncluirServicos();
    virtual bool PermiteIncluirMercadorias() { return true; }
    virtual void ValidarItem(TDataSet& Itens);
    virtual QString MontarFiltroNota();
    virtual void ConfigurarColunasItens();
    virtual void SugerirCFOPItem(const QString& CST);
    virtual void GravarLancamento();
    virtual void AbrirDados();
    virtual Currency GetTotalItensSelecionados();
    // Called after an item is posted or deleted unless ImportandoItens.
    virtual void DoItensAlterados();
    virtual void CarregarSetores();
    virtual void ExcluirArquivoRecuperacao();
    virtual void PesquisarTransportador();
    virtual void PesquisarCST();
    virtual void PesquisarCSTPIS();
    virtual void PesquisarCSTCOFINS();
    virtual void PesquisarNCM();
    virtual void PesquisarUnidade();
    virtual void GerarNumeroNota() {}
    virtual void MontarSQLDados();
    virtual void RecuperarLancamento();
    // Deletion hooks (uCancelamentoNotaLancada), on the form transaction.
    virtual void RegistrarExclusao() {}
    virtual void RegistrarExclusaoTitulos(int NotaId) { (void)NotaId; }
    virtual void ExcluirTitulos(int NotaId) { (void)NotaId; }
    // The titles of a stored note (parameter nota_id): receivables here; the
    // inbound layer reads payables.
    virtual QString GetSQLTitulos();

    // The titles button ("Contas Pagar"): the instalment dialog over the
    // calculated note; OK replaces Parcelas.
    void GerarParcelas();

    // ---- cancelling and deleting the stored note on the screen -----------------
    // "Cancelar NF": the note and what recording it did undone, in a
    // transaction of its own.
    void CancelarNF();
    // "E&xcluir": the cancelled note and its rows deleted; the form closes.
    void ExcluirNota();

    // ---- the save ------------------------------------------------------------
    // "&Gravar": the questions of the note type, then GravarLancamento.
    void actGravarExecute();
    std::function<void(QObject* Sender, std::exception_ptr E)> OnErroGravacao;
    void TratarErroGravacao(QObject* Sender, std::exception_ptr E);

    // UFEmpresa: the company's state as the start-up keeps it.
    static QString UFDaEmpresa();

    // ---- checks that need no form --------------------------------------------
    // The note type lists the CFOP, else "CFOP (%s) incompatível com o tipo de
    // Nota %s" (Complemento: "" for the header, "- Produto: <code>" for an item).
    static void ConferirCFOPTipoNota(const QString& CFOP, const QVariant& TipoNota, const QString& Complemento);
    // ValidarItem over every item from a cursor of the form's own; a refusal
    // shows the items on the offending one.
    void ValidarTodosItens();

    // ---- referenced documents ---------------------------------------------------
    void LimparReferencias();
    // Well formed and not listed yet under any kind.
    void ConferirReferenciaChave(TField& Campo);
    // The stored note the current row of Ref points at (by its kind's columns).
    void VincularReferencia(TDataSet& Ref);

    // ---- recovery file ---------------------------------------------------------
    // The user's data folder, a folder of the program's own, the form's class
    // name without "Tfrm", ".", the participant's code, ".xml".
    QString GetArquivoRecuperacao();
    // The note as it is on the screen, into that file (nothing without a participant).
    void GravarArquivoRecuperacao();

    // ---- reaching the note --------------------------------------------------------
    TClientDataSet& Dados() { return cdsDados; }
    TClientDataSet& Itens() { return cdsItens; }
    TClientDataSet& Pgtos() { return cdsPgtos; }
    TClientDataSet& Titulos() { return cdsCPCR; }
    TClientDataSet& NotasRef() { return cdsNotasRef; }
    IConnectionSession& Sessao() { return *FSessao; }
    bool CalculoAutomatico() const;
    void DefinirCalculoAutomatico(bool Valor);
    // The header SQL as MontarSQLDados left it.
    const QString& SQLDados() const { return FSQLDados; }
    // A layer's own header SQL (its MontarSQLDados).
    void SetSQLDados(const QString& Sql) { FSQLDados = Sql; }
    // The header SQL's lines that name the model and the status in words
    // (from "case n.modelo" to the status cases, "end desc_status" left out).
    static QStringList CasosModeloEStatus();

    // ---- form state ------------------------------------------------------------------
    QString UFParticipante;
    int TipoICMS = 1;
    double AliquotaInterestadual = 0;
    bool ParticipanteSuframa = false;
    bool SempreDestacaImposto = false;
    bool NotaCalculada = false;
    bool CalculandoTotais = false;
    bool RateioEmAndamento = false;
    bool ImportandoItens = false;
    bool GravandoNota = false;
    // The header's operation being copied to the items: their posts echo it
    // back to the header, which must not ask again.
    bool FAplicandoCFOP = false;
    bool CancelandoNota = false;
    int ProximoRefId = 0;
    QList<TContaItemGen> Parcelas;
    bool TelaDeLancamento = true;

    // ---- the screen --------------------------------------------------------------------
    TActionList ActionList1;
    TAction* actIncluir{};
    TAction* actGravar{};
    TAction* actDataSetCancel{};
    TAction* actFechar{};
    TAction* actTabGeralShow{};
    TAction* actTabItensShow{};
    TAction* actAbrirCadProdutos{};
    TAction* actAbrirCadNCM{};
    TAction* actAuditoria{};
    TAction* actEstatisticasProduto{};
    TAction* actSetFocusPedidos{};
    TAction* actAbrirCPCR{};
    TAction* actCopiarParaTodos{};
    TAction* actRatearValorNosSelecionados{};
    TAction* actCancelarNF{};  // hidden here; the screens that offer it show it
    QToolBar* MainToolBar{};
    QToolButton* btnIncluir{};
    QToolButton* btnExcluir{};
    QCheckBox* chkCalcAuto{};
    TDBLookupComboBox* dlcbSetores{};
    TDBLookupComboBox* dlcbTipo{};
    TDBEdit* edtCFOP{};
    TDBEdit* edtDescCFOP{};
    QToolButton* spdFindCFOP{};
    QTabWidget* PageControl1{};
    QWidget* tsGeral{};
    QWidget* tsItens{};
    QWidget* tsTransportador{};
    QWidget* tsDuplicatas{};
    QWidget* tsNotasRef{};
    TDBEdit* edtCodParticipante{};
    TDBEdit* edtNomeParticipante{};
    TDBEdit* dbeCNPJ{};
    TDBEdit* dbeCGF{};
    TDBEdit* edtFone{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    TDBEdit* edtCidade{};
    TDBEdit* edtUF{};
    TDBEdit* edtCEP{};
    TDBEdit* edtCodMunicipio{};
    TDBEdit* edtChaveAcesso{};
    QLineEdit* edtSerie{};
    QLineEdit* edtNumNota{};
    TDBEdit* edtDataEmissao{};
    TDBEdit* edtDataEntSai{};
    TDBEdit* edtModelo{};
    TDBEdit* edtStatus{};
    TDBMemo* memObservacao{};
    QToolButton* btnContasPagar{};
    QToolButton* spdFindDescricaoPadrao{};
    TDBGrid* dbgItens{};
    TDBEdit* edtValorMerc{};
    TDBEdit* edtValorFrete{};
    TDBEdit* edtValorSeguro{};
    TDBEdit* edtOutrasDespesas{};
    TDBEdit* edtValorDesc{};
    TDBEdit* edtValorIPI{};
    TDBEdit* edtValorContabil{};
    TztDbValueCombobox* cbFrete{};
    TDBEdit* edtTransportador{};
    TDBEdit* edtNomeTransportador{};
    TDBGrid* dbgContasPagar{};
    TDBLookupComboBox* dlcbBanco{};
    TDBLookupComboBox* dlcbCategoria{};
    QLabel* lblContaContabil{};
    TDBLookupComboBox* dlcbContasContabeis{};
    QTabWidget* pgcNotasRef{};
    TDBGrid* dbgRefNFe{};
    TDBGrid* dbgRefNF{};
    TDBGrid* dbgRefNFP{};
    TDBGrid* dbgRefCTe{};
    TDBGrid* dbgRefECF{};

protected:
    explicit TfrmCustomLanNotaFiscal(QWidget* Owner = nullptr);
    void FormCreate() override;
    void AfterConstruction() override;
    void FormActivate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormKeyPress(QChar& Key) override;

    // The participant's registry row into the header (CarregarParticipante).
    void CarregarParticipante(TField& Campo);
    void CarregarTransportador();
    // The standard texts of group "NF" the user picks, added to the observations.
    void SelecionarTextoPadrao();
    // The box the user must correct: its page shown, painted light red.
    void Destacar(QWidget* Controle);
    // The typed number (Numero) or series with the leading zeros the model's
    // count of digits asks; a field already full, or not of digits, is kept.
    void CompletarDigitos(QLineEdit* Campo, bool Numero);
    void Status(const QString& Texto);
    // A seller's, broker's or courier's name after its code changed (a code
    // not registered leaves the name).
    void AtualizarNomePessoa(const char* Codigo, const char* Nome, const char* Tabela, const char* Chave);
    // The stored note the header search finds with these parameters, put on
    // the screen with its items, payments, titles and references.
    void AbrirNotaDaConsulta(const QVariantMap& Parametros);
    // F3 on a referenced-document grid's key column; false elsewhere.
    bool PesquisarReferencia(QWidget* Foco);
    // The status box red on white for a cancelled or denied note, blue on
    // white for stock awaiting price marking.
    void ColorirStatus();
    // The item grid's actions, colours, title sort and key filter.
    void LigarGradeItens();
    // The financial category chosen in the titles page (Null: none).
    QVariant CategoriaTitulos() const;
    // The items' computations (uItensNotaEntrada), over cdsDados and cdsItens.
    TItensNotaEntrada& ItensNota() { return *FItensNota; }
    // The save of this screen's note, with what the screen's boxes hold now
    // (PreencherGravacao).
    TGravacaoNotaLancada& Gravacao();
    // The save of the screen's kind of note.
    virtual std::unique_ptr<TGravacaoNotaLancada> CriarGravacao() = 0;
    // What the boxes, the kept instalments and the boxes' questions give the save.
    virtual void PreencherGravacao(TGravacaoNotaLancada& G);
    // Rows being copied in (a stored note, a recovery file): no reactions.
    bool Carregando() const { return FCarregando > 0; }

    TClientDataSet cdsDados;
    TClientDataSet cdsItens;
    TClientDataSet cdsPgtos;
    TClientDataSet cdsCPCR;
    TClientDataSet cdsNotasRef;
    TClientDataSet cdsGerarContas;
    TClientDataSet cdsRefNFE, cdsRefNF, cdsRefNFP, cdsRefCTe, cdsRefECF;
    TDataSource DSDados, DSItens, DSPgtos, DSCPCR, DSNotasRef;
    TDataSource DSRefNFe, DSRefNF, DSRefNFP, DSRefCTe, DSRefECF;
    TDataSource DSTransportadora, DSTipos_Nota, DSSetores;
    IConnectionSessionPtr FSessao;  // IBTransaction1
    IConsultaPtr FTransportadoras;
    IConsultaPtr FTiposNota;
    IConsultaPtr FSetores;
    IConsultaPtr qryProdutosUnidades;
    IConsultaPtr FBancos, FCategorias;
    TDataSource DSBancos, DSCategorias;
    std::unique_ptr<TItensNotaEntrada> FItensNota;
    std::unique_ptr<TGravacaoNotaLancada> FGravacao;

private:
    void CriarItensNota();
    // The items' reactions on the datasets, quiet while rows are copied in;
    // after them, each posted or deleted item rewrites the recovery file.
    void LigarItensNota();
    // The participant state and the "Calc Auto" box into the items' context.
    void SincronizarContexto();
    void CriarAcoes();
    void CriarAcoesCancelamento();
    // The header and items of the cancelled note as it is stored now.
    void AtualizarTelaCancelada();
    // A freight bill listing the note: offered to be opened; the deletion stops.
    void VerificarConhecimentosTransporte(int NotaId);
    void CriarComponentes();
    void CriarAbasReferencias();
    void LigarEventos();
    void LigarReferencias();
    void cdsDadosNewRecord();
    void CampoCabecalhoAlterado(TField& Campo);
    void CFOPAlterado();
    void TipoNotaAlterado();
    void ItemPostadoOuExcluido();
    void ExecutarGravacao(int& NotaId);
    // Loads the recovery file's note into the screen; a file that cannot be
    // read whole raises and changes nothing.
    void CarregarArquivoRecuperacao(const QString& Arquivo);
    // The screen's note emptied and its header row taken from Origem's current row.
    void CarregarCabecalho(TDataSet& Origem);
    // Every row of Origem appended to Destino.
    void CarregarLinhas(TDataSet& Origem, TClientDataSet& Destino);

    QString FSQLDados;
    TfrmDlgStatus* FStatus = nullptr;
    int FCarregando = 0;        // rows being copied in: no reactions
    bool FNoParticipante = false;
    bool FNoTransportador = false;
    bool FRecuperacaoPendente = false;  // items posted by a batch, not saved to the recovery file yet
    // After an apportionment or a copy to every item: the recovery file once.
    void ConcluirLoteDeItens();
};
