// Unit fmCustomEmiNotaFiscal: the base of every screen that issues a fiscal
// note. It holds the note being typed in memory (uDadosNota: one header row
// with its nested items, payments, instalments and references, and the
// production serials), recomputes it through the tax engine (uMotorFiscalNota),
// and saves it through one pipeline: validation, then every row written in a
// transaction of its own ("read_committed", "no_rec_version", "wait"), the
// savepoint "nf_salva", history and the concrete form's conclusion (the
// NF-e forms keep the note signed there), the stock last, then commit (the
// shared stock rows held only for the commit); an NF-e is then
// sent with no transaction open and SEFAZ's answer stored apart (uEnvioNFe),
// a denial or rejection undoing what the save wrote. The concrete forms choose
// numbering, model, participant, SQL and behaviour through the virtual
// operations below.
//
// Every item posted saves the whole note to a backup file in the user's
// data folder (owner-only), so a note typed when the program dies can be
// taken up again; a saved note removes it.
#pragma once

#include <fmToolBarForm.h>

#include <ActnList.h>
#include <DB.h>
#include <DBClient.h>
#include <dmConnection.h>
#include <uEnvioNFe.h>

#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TztDbValueCombobox;
class TIBSQL;
class TGravacaoNotaSaida;
class TMotorFiscalNota;
class TPedidos;
class TfrmDlgStatus;
struct TOpcoesGravacaoNota;
struct TParametrosFiscais;

class TfrmCustomEmiNotaFiscal : public TfrmCustomMDI {
    Q_OBJECT
public:
    ~TfrmCustomEmiNotaFiscal() override;

    // ---- the pipeline -------------------------------------------------------
    // The handler of actEmitir ("&Gravar").
    void actEmitirExecute();
    // Writes the header through the descendant's statement; the new id.
    int InserirNota(TDataSet& Dados);
    // Empties the "Validações" memo and appends a fresh note.
    void NovaNota();
    // The backup file of the note being typed: the user's data folder, a
    // folder of the program's own (owner-only), and the form's class name
    // from its fourth character on.
    QString ArquivoAutoSalvamento() const;
    // Saves the whole note there (what an item post does).
    void SalvarAutoSalvamento();
    // The note of the backup file put back on the screen; false when there
    // is none. A file that cannot be read whole raises and changes nothing.
    bool RecuperarAutoSalvamento();

    // The error event of the pipeline: TratarErroGravacao by default, the
    // NF-e forms set TratarErroNFe. It either raises (the pipeline ends) or
    // returns (a denial stored: the pipeline goes on).
    std::function<void(QObject* Sender, std::exception_ptr E)> OnErroGravacao;
    void TratarErroGravacao(QObject* Sender, std::exception_ptr E);
    void TratarErroNFe(QObject* Sender, std::exception_ptr E);

    // ---- header: participant and note type ---------------------------------
    // The participant's row (anome, aendereco, ..., crt) into the header.
    void PreencherParticipante(TDataSet& Consulta);
    void LimparParticipante();
    // CarregarParticipante unless a participant is being loaded already.
    void AtualizarParticipante(const QVariant& Codigo);
    void CarregarIntermediador(const QVariant& Codigo);
    // True when the note type lists the CFOP.
    static bool ValidarCFOPTipoNota(const QString& CFOP, const QVariant& TipoNotaId);
    void AplicarObservacaoExclusaoICMS();

    // ---- items ---------------------------------------------------------------
    // The product typed on the current line, by code, reference or barcode
    // (the column it was typed in).
    void ProdutoDigitado(const QString& Coluna);
    void CopiarValorParaTodos(const QString& Campo);

    bool CalculoAutomatico() const;
    void DefinirCalculoAutomatico(bool Valor);
    void CancelarAlteracoes();  // actDataSetCancel, after its question

    TClientDataSet& Dados() { return cdsDados; }
    TClientDataSet& Itens() { return cdsItens; }
    TClientDataSet& Pgtos() { return cdsPgtos; }
    TClientDataSet& NotasRef() { return cdsNotasRef; }
    TMotorFiscalNota& Motor() { return *FMotor; }
    IConnectionSession& Sessao() { return *FSessao; }

    // ---- the screen ---------------------------------------------------------
    TActionList ActionList1;
    TAction* actDataSetInsert{};
    TAction* actEmitir{};
    TAction* actDataSetCancel{};
    TAction* actFechar{};
    TAction* actTabGeralShow{};
    TAction* actTabItensShow{};
    TAction* actTabObservacoesShow{};
    TAction* actCopiarParaTodos{};
    TAction* actAuditoria{};
    TAction* actEstatisticasProduto{};
    QToolBar* MainToolBar{};
    QCheckBox* chkCalcAuto{};
    QTabWidget* PageControl1{};
    QWidget* tsGeral{};
    QWidget* tsItens{};
    QWidget* tsObservacoes{};
    QWidget* tsNotasRef{};
    QWidget* tsValidacoes{};
    QWidget* tsSeriais{};
    QTabWidget* pgcNotasRef{};
    TDBEdit* edtDocumento{};
    TDBEdit* edtSerie{};
    TDBEdit* edtDataEmissao{};
    TDBEdit* edtCFOP{};
    QLabel* lblDescCFOP{};
    TDBEdit* edtDest_Remet{};
    TDBEdit* edtNomeParticipante{};
    TDBEdit* dbeCNPJ{};
    TDBEdit* dbeCGF{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    TDBEdit* edtCidade{};
    TDBEdit* edtUF{};
    TDBEdit* edtCEP{};
    TDBEdit* edtValorMerc{};
    TDBEdit* edtValorFrete{};
    TDBEdit* edtValorContabil{};
    TDBGrid* dbgItems{};
    TDBGrid* dbgPgtos{};
    TDBGrid* dbgRefNFe{};
    TDBGrid* dbgSeriais{};
    TDBMemo* memObservacoes{};
    TDBMemo* memObsFisco{};
    QPlainTextEdit* memValidacoes{};

protected:
    explicit TfrmCustomEmiNotaFiscal(QWidget* Owner = nullptr);
    void FormCreate() override;
    // The opening offers the note left typing (the backup file) back.
    void FormShow() override;
    void AfterConstruction() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // ---- what every descendant supplies -------------------------------------
    virtual QString ObterEspecie() = 0;
    virtual QString ObterModelo() = 0;
    virtual QString ObterStatusInicial() = 0;
    virtual QString ObterSerie() = 0;
    virtual QString ObterTipo() = 0;
    virtual QString ObterNumeroDocumento() = 0;
    // The header insert; it must return the new id in a column "id".
    virtual QString ObterSQLInsertNota() = 0;
    virtual void AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) = 0;
    virtual void AtualizarEstoque(int NotaId, int Modo) = 0;
    virtual void ConcluirProcesso(int NotaId) = 0;
    // What the conclusion writes on rows every station's sales write too
    // (the customer's last purchase): run after ConcluirProcesso (and so
    // after the signing), just before the stock, since a row written in the
    // save is held until its commit. Nothing the note's text shows.
    virtual void GravarRegistrosDisputados(int /*NotaId*/) {}
    virtual void CarregarParticipante(const QVariant& Codigo) = 0;
    virtual void HabilitarParticipante(bool Habilitar) = 0;
    // The note types the form offers (at least id, atipo, adescricao,
    // cst_ibs_cbs, class_trib_ibs_cbs); the first is a new note's.
    virtual QString ObterSQLTiposNota() = 0;

    // ---- the pipeline's steps, in the order they run -------------------------
    virtual void AtualizarTotais();
    virtual void Validar();
    virtual void DoAntesGravar() {}
    virtual void GravarItens(TClientDataSet& Itens, int NotaId);
    virtual void GravarDI(TDataSet& DIs, int NotaId, int NotaItemId);
    virtual void GravarAdicoes(TDataSet& Adicoes, int DiId);
    virtual void VincularDevolucao(int NotaId, const QVariant& DevolucaoId);
    virtual void GravarPagamentos(TClientDataSet& Pgtos, int NotaId);
    virtual void GravarTitulos(TClientDataSet& Titulos, int NotaId) {}
    virtual void GravarNotasRef(TClientDataSet& Refs, int NotaId);
    virtual void GravarSeriaisProducao(TClientDataSet& Seriais, int NotaId);
    virtual void DoDepoisGravar();
    virtual void RegistrarHistorico(int NotaId);
    virtual QString ObterTextoHistorico();
    virtual void LembrarGNRE(const QString& CFOP);
    virtual void DoProcessoConcluido(int NotaId);
    virtual QVariant ObterAmbiente() { return {}; }
    // The save road on the form's transaction, with what the check boxes say
    // (each form adds its own) and the user asked its question.
    virtual TOpcoesGravacaoNota OpcoesGravacao();
    TGravacaoNotaSaida Gravacao();
    // The option the menu opens a sale screen by, which the save asks again
    // (TOpcoesGravacaoNota::Direito); empty on the other notes.
    QString DireitoGravacao;

    // ---- validation (Validar runs them in this order) ------------------------
    virtual void VerificarPastaXML();
    virtual void ValidarCabecalho();
    virtual void ValidarParticipante();
    virtual bool CPFCNPJObrigatorio() { return true; }
    virtual void ValidarEndereco();
    virtual void RevisarItens();
    virtual void ValidarComplemento() {}

    // ---- hooks ---------------------------------------------------------------
    virtual void AntesCarregarProduto() {}
    virtual void AntesCopiarParaTodos() {}
    QString CampoCopiado;  // the column CopiarValorParaTodos is copying
    virtual void DepoisCopiarParaTodos() {}
    virtual void CarregarSetores();
    virtual void CalcularCamposNota();
    virtual TParametrosFiscais ParametrosFiscais();
    // The tax engine of the form: a screen whose lines take their taxes
    // otherwise supplies an engine of its own.
    virtual std::unique_ptr<TMotorFiscalNota> CriarMotor();

    // ---- loading an order or a return; CFOP rules and the review of items; observation texts
    // An order typed by number (the kind box: 0 "V", else "P") or by id,
    // a return by number (the return forms) or by id.
    virtual bool LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos);
    virtual bool VerificarItensEmitidosDAV(int PedidoId);
    virtual void PesquisarPedido();
    virtual void PesquisarPedidoDAV();
    virtual void PesquisarPedidoDAT();
    virtual void PesquisarPedidoTransferencia();
    virtual void PesquisarPedidoTipoR();
    // The open sales returns; the chosen one's number into NUMERO (which loads it).
    virtual void PesquisarDevolucao();
    virtual void PedidoAlterado(TField& Campo);
    virtual void DevolucaoAlterada(TField& Campo);
    virtual void DesvincularPedido();
    virtual void AntesCarregarDocumento() {}
    virtual void DepoisCarregarPedido();
    virtual void DepoisCarregarDevolucao();
    // Whether a loaded order may bring services (the company setting
    // incluir_servicos_emi_nf) and goods into the note.
    virtual bool PermiteServicos();
    virtual bool PermiteMercadorias() { return true; }
    // The NF-e entry of a sales return: its number field loads returns.
    bool EhEntradaDevolucaoVenda() const;
    // F3 on the number field and the button beside it.
    void PesquisarNumeroDigitado();
    void CarregarPedido(const QVariant& PedidoId);
    void CarregarDevolucao(const QVariant& DevolucaoId);
    // Whether ValidarCFOPItens lets RevisarItens check each line's CFOP.
    virtual bool ValidarCFOPItens() { return false; }
    virtual void ValidarCFOPUF(const QString& CFOP, const QString& UFDestino, const QString& UFEmitente);
    virtual QString ObterCFOPPadrao(bool ContribuinteICMS, const QVariant& TipoNota, const QString& UFDestino);
    // The question on a line CFOP that does not fit the states.
    virtual void ValidarCFOPItemUF(const QString& CFOP);
    void HabilitarEmbarque(bool Exterior);
    // The tax-reform codes of the note type the list moved to, given to
    // every line; a type without them takes the previous type's off the
    // lines, with a warning.
    void AplicarTributacaoReformaTipoNota(const QString& CST, const QString& ClassTrib);
    // Whether the note on the screen carries the IBS/CBS group: the issuer's
    // regime, the note's date and the environment, as the emission reads them.
    bool LevaGrupoIBSCBS();
    void TipoNotaListaMovida();
    virtual void AtualizarObservacaoIPI();
    void DestacarICMSCreditoAdquirente();
    void IncluirObservacaoProduto(const QString& CodProduto);
    void AtualizarDestaqueTributos(const QString& IE, const QString& CFOP);
    // Their controls and field reactions, made by CriarComponentes and
    // LigarEventos.
    void CriarComponentesCarga();
    void LigarEventosCarga();
    QComboBox* cboTipoPedido{};
    TDBEdit* edtNumPed{};
    QToolButton* spdFindPedido{};
    TDBLookupComboBox* dlcbUFEmbarque{};
    TDBEdit* edtLocalEmbarque{};
    QCheckBox* chkDestacarICMS{};
    TDBLookupComboBox* dlcbTipo{};
    TDataSource DSTipos_Nota;
    QVariant FTipoNotaLista;  // the note type the list stands on
    IConsultaPtr FUFsEmbarque;
    TDataSource DSUFsEmbarque;
    bool PedidoCarregado = false;
    bool DevolucaoCarregada = false;
    // An NF-e form: the notes left waiting for SEFAZ are settled at its first showing.
    bool FEmiteNFe = false;
    // The note kept by EmitirNFe, sent once the pipeline has committed.
    std::optional<EnvioNFe::TNotaPreparada> FNFeGuardada;
    // The number of a note SEFAZ rejected, which the screen sends again
    // (the counter already went past it); empty otherwise.
    QString FNumeroReenvio;
    // The note went and stays waiting for SEFAZ: the screen takes a new one.
    bool FNovaAposEnvio = false;

    // The NF-e forms' conclusion: the note built, signed and kept waiting in
    // this form's transaction; the pipeline commits it (the series' counter
    // released there) and only then sends it (EnviarNFeGuardada).
    void EmitirNFe(int NotaId);
    // The kept note sent with no transaction open and its answer stored;
    // true once SEFAZ authorised it. A denial is shown and the note not
    // concluded (NotaId -1); a rejection is raised, the note undone and its
    // number kept on the screen for the resend; a missing answer is shown and
    // the note left to be settled with SEFAZ (NotaId -1, a fresh note on the
    // screen); an authorisation that could not be stored is raised.
    bool EnviarNFeGuardada(int& NotaId);
    // Notes of the company left waiting for SEFAZ's answer settled before
    // this form emits anything; a note still waiting is told to the user.
    void ResolverNFesAguardando();
    // The field the user must correct, painted and its tab shown.
    void Destacar(QWidget* Controle);
    // A line of the "Validações" memo.
    void AdicionarValidacao(const QString& Texto);
    // What the refusal adds after its first line: the first problem of the
    // "Validações" memo (its product and field) and where the rest are.
    static QString MensagemPrimeiroProblema(const QString& Linha);
    // The status dialog's text (and a debug line in the log).
    void Status(const QString& Texto);
    void Log(const QString& Texto);

    TClientDataSet cdsDados;
    TClientDataSet cdsItens;
    TClientDataSet cdsPgtos;
    TClientDataSet cdsContasReceber;
    TClientDataSet cdsNotasRef;
    TClientDataSet cdsItensDI;
    TClientDataSet cdsAdicao;
    TClientDataSet cdsSeriaisProducao;
    TDataSource DSDados, DSItens, DSPgtos, DSContasReceber, DSNotasRef, DSItensDI, DSAdicao, DSSeriaisProducao;
    IConnectionSessionPtr FSessao;  // the form's own transaction (IBTransaction1)
    IConsultaPtr FTiposNota;        // the note-type list, on the shared transaction
    std::unique_ptr<TMotorFiscalNota> FMotor;

    bool CarregandoPedido = false;
    bool CarregandoDevolucao = false;
    bool CarregandoDocumento = false;
    bool CarregandoParticipante = false;
    bool EstoqueDevolucaoBaixado = false;
    QString UFParticipante;
    int ProximoItem = 1;

    // ---- import declarations of the current item and their additions ----------
    // Before each post: a failed check raises, or while a document is loaded
    // becomes a line of "Validações" and the row is kept.
    virtual void ValidarDI(TDataSet& DIs);
    virtual void ValidarAdicao(TDataSet& Adicoes);
    // Run when an item's import tax (VR_II) changes; the import form overrides it.
    virtual void ImpostoImportacaoAlterado() {}
    void PreencherViasTransporte();
    void PreencherFormasImportacao();
    void LigarEventosDI();
    TClientDataSet cdsViaTransporte;
    TClientDataSet cdsFormaImportacao;
    int ProximaDI = 1;
    int ProximaAdicao = 1;

    // ---- validation, referenced documents, ANP codes, seller and delivery address ----
    // The checks of the current row of Itens; the first failure raises (a
    // question answered No ends silently).
    virtual void ValidarItem(TDataSet& Itens);
    // PIS and COFINS of a line of an entry note.
    virtual void ValidarPISCOFINSEntrada(TDataSet& Itens);
    // The production serials against the items: every problem one line of
    // "Validações", then one error.
    virtual void ValidarSeriaisProducao();
    // Whether the completeness list of the NF-e runs: the NF-e forms (model 55).
    virtual bool EhEmissaoNFe();
    // ValidarItem over every line; a failure shows the items on the failing one.
    void ValidarItens();
    // Lines without NCM or PIS/COFINS codes, one memo line each, then one error.
    void ValidarItensNFe();
    void cdsItensBeforePost();

    // The references, one view per kind over cdsNotasRef.
    void LimparNotasRef();
    static void ValidarChaveAcessoRef(TField& Campo);
    void PesquisarRefNFe();
    void PesquisarRefNF();
    void PesquisarRefNFP();
    void PesquisarRefCTe();
    void PesquisarRefECF();
    // The id of the stored note the current reference of Ref names, or Null.
    void VincularReferencia(TDataSet& Ref);
    TClientDataSet cdsRefNFE, cdsRefNF, cdsRefNFP, cdsRefCTe, cdsRefECF;
    TDataSource DSRefNFe, DSRefNF, DSRefNFP, DSRefCTe, DSRefECF;
    TDBGrid* dbgRefNF{};
    TDBGrid* dbgRefNFP{};
    TDBGrid* dbgRefCTe{};
    TDBGrid* dbgRefECF{};
    int ProximaReferencia = 1;

    // F3 on the item grid's cod_anp column.
    virtual void PesquisarANP();
    void CodANPAlterado();

    virtual void PesquisarVendedor();
    virtual void CarregarEnderecosEntrega(const QVariant& ClienteId);
    virtual void MostrarEnderecoEntrega(const QVariant& EnderecoId);
    void VendedorAlterado();
    // The billing and delivery memos after a change of the row or of Campo
    // (null: the row).
    void MostrarEnderecos(TField* Campo);
    TDBEdit* edtCodVendedor{};
    TDBEdit* edtNomeVendedor{};
    QToolButton* spdFindVendedor{};
    TDBLookupComboBox* dlcbEnderecos{};
    QPlainTextEdit* memEnderecoFaturamento{};
    QPlainTextEdit* memEnderecoEntrega{};
    IConsultaPtr FEnderecos;  // the participant's delivery addresses
    TDataSource DSEnderecos;

    // ---- searches of the header's CFOP and of the item grid's columns ----
    virtual void PesquisarCFOP();
    void PesquisarCFOPItem();
    void AcionarPesquisaProduto();
    virtual void PesquisarProduto();
    virtual void PesquisarNCM();
    virtual void PesquisarCSTICMS();
    virtual void PesquisarCSTPIS();
    virtual void PesquisarCSTCOFINS();
    virtual void PesquisarCSTIPI();
    // The stock audit report of the current line's product (right
    // "RAUDITORIA") and its statistics.
    void AuditarEstoque();
    void EstatisticasProduto();
    // F3 on the header's CFOP and the item grid; true when taken.
    bool TeclaF3Pesquisas();
    void CriarAcoesItens();

    // The item grid's columns shown by the company's and the station's
    // settings; the reform columns while CondicaoReforma holds (from 2026,
    // or in homologation before).
    void AplicarRegrasColunas();
    bool CondicaoReforma() const;

    // Wiring, called once by CriarComponentes and LigarEventos.
    void CriarVendedorEntrega(QGridLayout& Grade, int& Linha);
    void CriarAbasReferencias(QTabWidget& Paginas);
    void LigarEventosComplementares();
    // F3 on the controls of these subjects; true when taken.
    bool TeclaF3Complementar();

private:
    void CriarComponentes();
    void CriarAcoes();
    void LigarEventos();
    void cdsDadosNewRecord();
    void CampoCabecalhoAlterado(TField& Campo);
    void ItemPostado();
    void TipoNotaAlterado();
    void CFOPAlterado();
    void ExecutarPipeline(int& NotaId);
    static int TipoCodigo(const QString& Coluna);  // 0 code, 1 reference, 2 barcode
    bool OutraGuardaLevantada(int Tipo) const;
    static QString ConverterCodigoProduto(const QString& Texto);
    static void VerificarProdutoCadastrado(int Tipo, const QString& Codigo);
    bool FGuardaCodigo[3] = {false, false, false};  // a fill writing the other code columns
    TfrmDlgStatus* FStatus = nullptr;
    bool FGravando = false;         // the pipeline writes the rows: item events stay quiet
    bool FRecuperando = false;      // the backup being loaded
    bool FBackupOferecido = false;  // the opening's offer is made once
    bool FEmTotais = false;         // the engine recomputing every line
    // Every line edited in one go (a value copied to all, the products'
    // data refreshed): totals and backup once, after the last line.
    void EditarTodosOsItens(const std::function<void()>& Editar);
    bool FEditandoTodosOsItens = false;

protected:
    // ---- the header's lists, the standard texts and the item grid's manners ----
    // The standard texts of group "NF" the user picks, appended to the memo
    // field Campo ("aobservacao" or "obs_fisco").
    void SelecionarTextoPadrao(const QString& Campo);
    // The carriers of the current company again (an empty entry first).
    void AtualizarTransportadoras();
    // The carrier's CNPJ beside the list, after a change of TRANSPORTADOR_ID.
    void MostrarCNPJTransportadora();
    void CriarComponentesListas();
    void LigarEventosListas();
    // The key typed into the item grid's column Coluna: upper-cased, or null
    // when the column refuses it.
    static QChar FiltrarTeclaItem(const QString& Coluna, QChar Key, int DigitosCodigo);
    void FormKeyPress(QChar& Key) override;
    // A line painted red: no CST or CFOP, or one says substitution and the
    // other does not.
    static bool ItemComCorDeAlerta(const QString& CST, const QString& CFOP);
    // The description, barcode and NCM of every line again from its product.
    virtual void AtualizarDadosProdutos();
    // The product registry on the current line's product (double click).
    virtual void ExibirProdutoItem();
    // The unit column's drop-down: the units of the current line's product.
    void AtualizarUnidadesProduto();

    TAction* actSetFocusPedidos{};
    TAction* actRefresh{};
    TDBLookupComboBox* dlcbTransportadora{};
    TDBEdit* edtCnpjTransp{};
    QToolButton* spdAtualizarTransp{};
    TDBEdit* edtPlaca{};
    TDBLookupComboBox* cbUF_PLACA{};
    TDBLookupComboBox* dlcbSetores{};
    TztDbValueCombobox* dvcbFinalidade{};
    QToolButton* spdFindDescricaoPadrao1{};
    QToolButton* spdFindDescricaoPadrao2{};
    IConsultaPtr FTransportadoras;  // carriers of the company, an empty entry first
    IConsultaPtr FSetores;
    IConsultaPtr qryProdutosUnidades;
    TDataSource DSTransportadora, DSSetores;

    // ---- production serials ----
    // The serial list made again from the items: one empty serial per unit
    // of every product with production serials.
    void MontarSeriaisProducao();
    // F3 on the serial grid: a free serial of the current row's product.
    void PesquisarSerialProducao();
    void CriarComponentesSeriais();
    void LigarEventosSeriais();
    // Whether the serials tab and its check apply: customer profile 4 and a
    // sale note type.
    bool UsaSeriaisProducao() const;
    QToolButton* btnPesquisarSeriais{};
};
