#include "fmCustomEmiNotaFiscal.h"

#include "uDadosNota.h"
#include "uGravacaoNotaSaida.h"
#include "uMotorFiscalNota.h"
#include "uReferenciasNota.h"

#include <DBGrids.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>
#include <dmConfigEmpresa.h>
#include <dmDocumentosFiscais.h>
#include <dmNotas.h>
#include <dmNotas_Items.h>
#include <dmNotas_Pgtos.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <uNFeException.h>
#include <uQD_Classes.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QHBoxLayout>
#include <QColor>
#include <QPalette>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>
#include <QScopeGuard>
#include <QStringList>
#include <QFileInfo>
#include <QRegularExpression>

namespace fmCustomEmiNotaFiscal_impl {

// The header fields that refuse a null or negative value.
const char* const CamposNaoNegativos[] = {
    "volumes",         "npeso_liq",        "npeso_bruto",     "base_icms_normal",  "vr_icms_normal",
    "base_icms_subst", "vr_icms_subst",    "base_iss",        "vr_iss",            "valor_frete",
    "valor_seguro",    "outras_despesas",  "valor_agregado",  "nvrdescsuframa",    "valor_ipi",
    "nvalordesc",      "valor_contabil",   "vr_ii",           "vr_base_fcp",       "vr_fcp",
    "vr_base_fcp_st",  "vr_fcp_st",        "vr_base_icms_uf_dest", "vr_icms_uf_dest", "vr_base_fcp_uf_dest",
    "vr_fcp_uf_dest",  "vr_ret_pis",       "vr_ret_cofins",   "vr_ret_csll",       "vr_bc_irrf",
    "vr_irrf"};

// Zero in a new note.
const char* const CamposZeradosNovaNota[] = {
    "NVALORCOMISSAO", "NVALORDESC", "NTOTDESCIT", "NTOTAL", "ICMS_RETIDO", "ICMS_ANTECIPADO", "VALOR_FRETE",
    "VALOR_CONTABIL", "VALOR_IPI", "VR_IPI_DEVOLUCAO", "VALOR_SEGURO", "VR_ICMS_NORMAL", "VR_ICMS_2", "VR_ICMS_3",
    "VR_ICMS_SUBST", "VR_ISENTAS_IPI", "VR_OUTRAS_IPI", "VR_ISS", "OUTRAS_DESPESAS", "BASE_ICMS_NORMAL",
    "BASE_ISENTAS", "BASE_OUTRAS", "BASE_ANTECIPADO", "BASE_CALC_2", "BASE_CALC_3", "BASE_ICMS_SUBST", "BASE_IPI",
    "BASE_ISS", "BASE_REDUCAO", "NPESO_BRUTO", "NPESO_LIQ", "NVRDESCSUFRAMA", "VALOR_AGREGADO", "VR_CUSTO_ADIC",
    "VR_CUSTO_ADIC_FRETE", "VR_II", "VR_BASE_FCP", "VR_FCP", "VR_BASE_FCP_ST", "VR_FCP_ST", "VR_BASE_FCP_ST_RET",
    "VR_FCP_ST_RET", "VR_BASE_ICMS_UF_DEST", "VR_ICMS_UF_DEST", "VR_BASE_FCP_UF_DEST", "VR_FCP_UF_DEST",
    "VR_RET_PIS", "VR_RET_COFINS", "VR_RET_CSLL", "VR_BC_IRRF", "VR_IRRF", "VR_BASE_IS", "VR_IS",
    "VR_BASE_IBS_CBS", "VR_IBS_UF", "VR_IBS_MUN", "VR_CBS", "VR_NF_TOT"};

const QString TextoIBPT = QString::fromUtf8(
    "De acordo com a lei 12.741/12, o valor aproximado dos tributos deve ser informado nas operações de venda ao "
    "consumidor final.\r\nNo entanto, não foi possível determinar automaticamente se esta é uma operação que se "
    "enquadre nesta obrigatoriedade. Sendo assim, perguntamos:\r\nO valor aproximado dos tributos deve ser "
    "informado nesta operação?");

const QString TextoDIFAL694 = QString::fromUtf8(
    "%s\r\n\r\nAtenção! Se os valores referentes ao DIFAL não foram calculados automaticamente, verifique se...\r\n"
    " 1. O CFOP é interestadual (Iniciados com 2 ou 6)\r\n 2. O cliente é consumidor final\r\n 3. O cliente NÃO é "
    "contribuinte\r\n 4. O item NÃO é combustível\r\n 5. O CST do item NÃO é isento (40,41,50,51)\r\n 6. O CFOP em "
    "questão está configurado pra calcular DIFAL");


IConsultaPtr ConsultaCompartilhada(const QString& Sql) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

}  // namespace fmCustomEmiNotaFiscal_impl

using namespace fmCustomEmiNotaFiscal_impl;

// ---------------------------------------------------------------------------------------------------------------
TfrmCustomEmiNotaFiscal::TfrmCustomEmiNotaFiscal(QWidget* Owner) : TfrmCustomMDI(Owner), ActionList1(this) {
    // no_auto_undo besides the old three: a rolled-back save must give its
    // number back, which the counters guarantee only without an undo log.
    if (Connection)
        FSessao = Connection->NovaSessao(QStringLiteral("read_committed\nno_rec_version\nwait\nno_auto_undo"));
    for (auto [cds, nome] : {std::pair{&cdsDados, "cdsDados"}, {&cdsItens, "cdsItens"}, {&cdsPgtos, "cdsPgtos"},
                             {&cdsContasReceber, "cdsContasReceber"}, {&cdsNotasRef, "cdsNotasRef"},
                             {&cdsItensDI, "cdsItensDI"}, {&cdsAdicao, "cdsAdicao"},
                             {&cdsSeriaisProducao, "cdsSeriaisProducao"}})
        cds->setObjectName(QLatin1String(nome));
    CriarCamposNota(cdsDados, cdsItens, cdsPgtos, cdsContasReceber, cdsNotasRef, cdsItensDI, cdsAdicao,
                    cdsSeriaisProducao);
    DSDados.SetDataSet(&cdsDados);
    DSItens.SetDataSet(&cdsItens);
    DSPgtos.SetDataSet(&cdsPgtos);
    DSContasReceber.SetDataSet(&cdsContasReceber);
    DSNotasRef.SetDataSet(&cdsNotasRef);
    DSItensDI.SetDataSet(&cdsItensDI);
    DSAdicao.SetDataSet(&cdsAdicao);
    DSSeriaisProducao.SetDataSet(&cdsSeriaisProducao);
    OnErroGravacao = [this](QObject* Sender, std::exception_ptr E) { TratarErroGravacao(Sender, E); };
    CriarAcoes();
    CriarComponentes();
}

TfrmCustomEmiNotaFiscal::~TfrmCustomEmiNotaFiscal() {
    FecharStatus(std::exchange(FStatus, nullptr));
    for (TDataSource* ds : {&DSDados, &DSItens, &DSPgtos, &DSContasReceber, &DSNotasRef, &DSItensDI, &DSAdicao,
                            &DSSeriaisProducao}) {
        ds->OnDataChange = nullptr;
        ds->SetDataSet(nullptr);
    }
    for (TClientDataSet* cds : {&cdsDados, &cdsItens, &cdsPgtos})
        for (const auto& f : cds->Fields()) {
            f->OnChange = nullptr;
            f->OnValidate = nullptr;
        }
    cdsItens.AfterPost = nullptr;
    cdsDados.OnNewRecord = nullptr;
    cdsDados.OnCalcFields = nullptr;
    cdsDados.AfterInsert = nullptr;
    cdsDados.AfterCancel = nullptr;
    FMotor.reset();
}

void TfrmCustomEmiNotaFiscal::FormCreate() {
    TfrmCustomMDI::FormCreate();
    // Purpose 4 (return) joins the three of the box.
    dvcbFinalidade->SetItems(dvcbFinalidade->Items() << QString::fromUtf8("Devolução/Retorno"));
    dvcbFinalidade->SetValues(dvcbFinalidade->Values() << QStringLiteral("4"));
}

void TfrmCustomEmiNotaFiscal::FormShow() {
    TfrmCustomMDI::FormShow();
    if (std::exchange(FBackupOferecido, true)) return;
    if (FEmiteNFe) ResolverNFesAguardando();
    const QString arquivo = ArquivoAutoSalvamento();
    if (!QFile::exists(arquivo)) return;
    // As the entry screen does: taken back, or thrown away only on a second
    // answer; kept otherwise for the next opening (the first line typed
    // overwrites it).
    const QString titulo = QStringLiteral("Recuperar nota fiscal");
    if (MessageBox(QString::fromUtf8("Foi detectada uma nota fiscal em digitação que não foi gravada, deseja "
                                     "recuperá-la?"),
                   titulo, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        RecuperarAutoSalvamento();
        return;
    }
    if (MessageBox(QString::fromUtf8("Atenção, o arquivo de recuperação da última nota fiscal será excluído "
                                     "permanentemente, confirma?"),
                   titulo, MB_YESNO | MB_ICONQUESTION) == IDYES)
        QFile::remove(arquivo);
}

void TfrmCustomEmiNotaFiscal::AfterConstruction() {
    TfrmCustomMDI::AfterConstruction();
    FMotor = CriarMotor();
    FMotor->OnLog = [this](const QString& Texto) { Log(Texto); };
    FMotor->OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    };
    FMotor->Ligar();
    chkCalcAuto->setChecked(true);
    // Amounts as the old screens showed them: 1.234,56.
    for (TDataSet* ds : std::initializer_list<TDataSet*>{&cdsDados, &cdsItens, &cdsPgtos})
        for (const auto& f : ds->Fields())
            if (f->DataType() == ftBCD || f->DataType() == ftFMTBcd || f->DataType() == ftCurrency)
                f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    // Rates in percent with two decimals, as typed: an order's 3,3333 % shows 3,33.
    for (const auto& f : cdsItens.Fields()) {
        const QString nome = f->FieldName().toLower();
        if (f->DataType() == ftFloat && (nome.startsWith(QStringLiteral("nperc")) || nome.startsWith(QStringLiteral("perc_"))))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    }
    if (ObterTipo() == QStringLiteral("E")) edtDest_Remet->SetDataField(QStringLiteral("ACODFORNECEDOR"));
    if (Connection) {
        FTiposNota = Connection->GetSessao()->NovaConsulta();
        FTiposNota->GetSQL().SetText(ObterSQLTiposNota());
        FTiposNota->Open();
    }
    CarregarSetores();
    LigarEventos();
    AplicarRegrasColunas();
    PageControl1->setCurrentWidget(tsGeral);
    NovaNota();
}

TParametrosFiscais TfrmCustomEmiNotaFiscal::ParametrosFiscais() { return TParametrosFiscais::DaEmpresaAtual(); }

std::unique_ptr<TMotorFiscalNota> TfrmCustomEmiNotaFiscal::CriarMotor() {
    return std::make_unique<TMotorFiscalNota>(cdsDados, cdsItens, ParametrosFiscais());
}

void TfrmCustomEmiNotaFiscal::LigarEventos() {
    cdsDados.OnNewRecord = [this](TDataSet&) { cdsDadosNewRecord(); };
    cdsDados.OnCalcFields = [this](TDataSet&) { CalcularCamposNota(); };
    cdsDados.AfterInsert = [this](TDataSet&) {
        cdsSeriaisProducao.EmptyDataSet();
        ProximoItem = 1;
    };
    cdsDados.AfterCancel = cdsDados.AfterInsert;
    for (const char* nome : CamposNaoNegativos) {
        TField* f = cdsDados.FindField(QLatin1String(nome));
        if (!f) continue;
        auto anterior = f->OnValidate;
        f->OnValidate = [anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            const QString rotulo = Campo.DisplayLabel();
            if (Campo.IsNull())
                throw uAppCore::EValidationError(QStringLiteral("Campo requerido: (%1)").arg(rotulo));
            if (Campo.AsFloat() < -0.0001)
                throw uAppCore::EValidationError(
                    QString::fromUtf8("Não são permitidos números negativos neste campo: (%1)").arg(rotulo));
        };
    }
    for (const char* nome : {"ACODCLIENTE", "ACODFORNECEDOR", "CFOP", "TIPO_NOTA_ID", "ACODINTERMED", "FIN_NFE"}) {
        TField* f = cdsDados.FindField(QLatin1String(nome));
        if (!f) continue;
        auto anterior = f->OnChange;
        f->OnChange = [this, anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            CampoCabecalhoAlterado(Campo);
        };
    }
    for (const char* nome : {"acodproduto", "areferencia", "acodbarras"}) {
        TField* f = cdsItens.FindField(QLatin1String(nome));
        if (!f) continue;
        const QString coluna = QString::fromLatin1(nome);
        const int tipo = TipoCodigo(coluna);
        auto anterior = f->OnChange;
        f->OnChange = [this, anterior, coluna](TField& Campo) {
            if (anterior) anterior(Campo);
            ProdutoDigitado(coluna);
        };
        auto validar = f->OnValidate;
        f->OnValidate = [this, validar, tipo](TField& Campo) {
            if (validar) validar(Campo);
            if (!OutraGuardaLevantada(tipo) && !FGravando && !FRecuperando)
                VerificarProdutoCadastrado(tipo, Campo.AsString());
        };
        if (tipo == 0)
            f->OnSetText = [](TField& Campo, const QString& Texto) { Campo.SetAsString(ConverterCodigoProduto(Texto)); };
    }
    cdsItens.AfterPost = [this](TDataSet&) { ItemPostado(); };
    dbgItems->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        Estilo.Foreground = ItemComCorDeAlerta(cdsItens.FieldByName(QStringLiteral("cst")).AsString(),
                                               cdsItens.FieldByName(QStringLiteral("cfop")).AsString())
                                ? QColor(Qt::red)
                                : QColor(Qt::black);
    };
    Ligar(dbgItems, &QAbstractItemView::doubleClicked, this, [this] { ExibirProdutoItem(); });
    LigarEventosCarga();
    LigarEventosComplementares();
    LigarEventosDI();
    LigarEventosListas();
    LigarEventosSeriais();
}

// ---------------------------------------------------------------------------------------------------------------
void TfrmCustomEmiNotaFiscal::NovaNota() {
    // The rejected note is given up: its number, past in the counter, must be voided.
    if (!FNumeroReenvio.isEmpty())
        MessageBox(QString::fromUtf8("A NF-e número %1, rejeitada pela SEFAZ, não foi enviada novamente. Inutilize "
                                     "esse número pela Inutilização de Numeração da NF-e.")
                       .arg(std::exchange(FNumeroReenvio, QString()).trimmed()),
                   QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"), MB_OK | MB_ICONWARNING);
    memValidacoes->clear();
    cdsDados.Append();
}

void TfrmCustomEmiNotaFiscal::cdsDadosNewRecord() {
    FMotor->DesativarEventosCabecalho(true);
    auto religar = qScopeGuard([this] { FMotor->DesativarEventosCabecalho(false); });
    auto definir = [this](const char* Campo, const QVariant& Valor) {
        if (TField* f = cdsDados.FindField(QLatin1String(Campo))) f->SetValue(Valor);
    };
    UFParticipante = Config ? Config->GetUF() : QString();
    definir("ESPECIE", ObterEspecie());
    definir("ASTATUS", ObterStatusInicial());
    definir("AG_MARC_PRECO", QStringLiteral("F"));
    definir("MODELO", ObterModelo());
    definir("TIPO", ObterTipo());
    definir("SERIE", ObterSerie());
    definir("SESTACAO", GetLocalConfig().GetIdEstacao());
    if (UsuarioLogado) definir("ACODUSUARIO", UsuarioLogado->GetCodigo());
    cdsDados.FieldByName(QStringLiteral("DVENDA")).SetAsDateTime(Now());
    definir("IS_VENDA", QStringLiteral("F"));
    for (const char* campo : CamposZeradosNovaNota) definir(campo, 0);
    definir("FIN_NFE", QStringLiteral("1"));
    definir("IND_PRES", QStringLiteral("9"));
    definir("AMBIENTE", ObterAmbiente());
    definir("CAN_CANCEL", QStringLiteral("T"));
    definir("LIMPRESSO", QStringLiteral("F"));
    definir("ACODEMPRESA", DadosEmpresaAtual().Codigo);
    definir("SETOR_ID", 1);
    if (Config) definir("FRETE", QString::number(Config->GetTipoFretePadrao()));
    if (FTiposNota && !FTiposNota->IsEmpty()) definir("TIPO_NOTA_ID", FTiposNota->GetFieldValue(QStringLiteral("ID")));
    definir("TIPOFATURA", QStringLiteral("1"));
    definir("VOLUMES", 0);
    definir("IS_NF_SERVICO", QStringLiteral("F"));
    definir("TIPOPRECONFENTRADA", QStringLiteral("F"));
    if (Config) definir("OBS_FISCO", Config->GetObsObrigatoriasNota());
    definir("DESTACAR_TRIB_IBPT", QStringLiteral("F"));
    definir("CALCULA_DIFAL_RETORNO", QStringLiteral("T"));
    definir("IND_FINAL", QStringLiteral("T"));
    definir("IND_INTERMED", QStringLiteral("0"));
    definir("TRANSPORTADOR_ID", QVariant());
    MostrarCNPJTransportadora();
    religar.dismiss();
    FMotor->DesativarEventosCabecalho(false);
    FMotor->SetICMSExcluidoBasePISCOFINS(false);
}

void TfrmCustomEmiNotaFiscal::CalcularCamposNota() {
    TField* merc = cdsDados.FindField(QStringLiteral("NVALORMERC"));
    if (!merc) return;
    merc->SetValue(QVariant::fromValue(cdsDados.FieldByName(QStringLiteral("NTOTAL")).AsCurrency() -
                                       cdsDados.FieldByName(QStringLiteral("NTOTDESCIT")).AsCurrency()));
}

bool TfrmCustomEmiNotaFiscal::CalculoAutomatico() const { return chkCalcAuto->isChecked(); }

void TfrmCustomEmiNotaFiscal::DefinirCalculoAutomatico(bool Valor) { chkCalcAuto->setChecked(Valor); }

void TfrmCustomEmiNotaFiscal::CancelarAlteracoes() {
    cdsItens.Cancel();
    cdsDados.Cancel();
    cdsDados.CancelUpdates();
    NovaNota();
}

// ---------------------------------------------------------------------------------------------------------------
// The pipeline.
void TfrmCustomEmiNotaFiscal::actEmitirExecute() {
    const QString atipo = cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString();
    if (!atipo.isEmpty() && QStringLiteral("08,09").contains(atipo) &&
        cdsDados.FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT")).AsString() != QStringLiteral("T")) {
        const int r = MessageBox(TextoIBPT, QStringLiteral("Importante"),
                                 MB_YESNOCANCEL | MB_ICONQUESTION | 0x0200 /* MB_DEFBUTTON3 */);
        if (r == IDCANCEL) return;
        if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
        cdsDados.FieldByName(QStringLiteral("DESTACAR_TRIB_IBPT"))
            .SetAsString(r == IDYES ? QStringLiteral("T") : QStringLiteral("F"));
    }
    Log(QStringLiteral("Iniciando o processo de gravação da NF"));
    int notaId = -1;
    if (cdsDados.State() == dsEdit || cdsDados.State() == dsInsert) {
        cdsItens.CheckBrowseMode();
        cdsDados.Post();
        cdsDados.MergeChangeLog();
        cdsDados.Edit();
    }
    FStatus = MostrarStatus(QStringLiteral("Aguarde, processando..."));
    {
        auto fechar = qScopeGuard([this] { FecharStatus(std::exchange(FStatus, nullptr)); });
        ExecutarPipeline(notaId);
    }
    // -1: nothing was concluded (a denial, stored and shown by its handler;
    // a note left waiting for SEFAZ, stored: the screen takes a new one).
    if (notaId == -1) {
        if (std::exchange(FNovaAposEnvio, false)) {
            LimparNotasRef();
            NovaNota();
            PageControl1->setCurrentWidget(tsGeral);
        }
        return;
    }
    Log(QStringLiteral("DoProcessoConcluido"));
    DoProcessoConcluido(notaId);
}

void TfrmCustomEmiNotaFiscal::ExecutarPipeline(int& NotaId) {
    const QString cfop = cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed();
    if (!TCFOP::EhDevolucao(cfop) && !cfop.startsWith(u'3')) AtualizarTotais();
    Log(QStringLiteral("Validando dados"));
    Validar();

    Status(QStringLiteral("Aguarde, processando... Analisando os dados"));
    QCoreApplication::processEvents();
    FSessao->StartTransaction();
    FGravando = true;
    auto quieto = qScopeGuard([this] { FGravando = false; });
    try {
        Status(QStringLiteral("Aguarde, processando... Gravando no Banco de Dados"));
        Log(QStringLiteral("DoAntesGravar"));
        DoAntesGravar();
        if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
        Log(QString::fromUtf8("Obtendo o número do documento"));
        // A rejected note goes again under the number SEFAZ already saw.
        cdsDados.FieldByName(QStringLiteral("DOCUMENTO"))
            .SetAsString(FNumeroReenvio.isEmpty() ? ObterNumeroDocumento() : FNumeroReenvio);
        Status(QStringLiteral("Aguarde, processando... Gravando a Nota Fiscal no Banco de Dados"));
        Log(QStringLiteral("Gravando a nota"));
        NotaId = InserirNota(cdsDados);
        Status(QStringLiteral("Aguarde, processando... Gravando os Itens a Nota Fiscal no Banco de Dados"));
        Log(QStringLiteral("Gravando os itens da nota"));
        GravarItens(cdsItens, NotaId);
        Status(QStringLiteral("Aguarde, processando... Gravando os Meios de Pgto da Nota Fiscal no Banco de Dados"));
        Log(QStringLiteral("Gravando os pagamentos"));
        GravarPagamentos(cdsPgtos, NotaId);
        Status(QString::fromUtf8("Aguarde, processando... Gravando os Documentos Referênciados no Banco de Dados"));
        Log(QStringLiteral("Gravando as referencias a outros documentos fiscais"));
        GravarNotasRef(cdsNotasRef, NotaId);
        Status(QString::fromUtf8("Aguarde, processando... Gravando Seriais de Produção"));
        Log(QStringLiteral("Gravando os Seriais"));
        GravarSeriaisProducao(cdsSeriaisProducao, NotaId);
        Status(QString::fromUtf8("Aguarde, processando... Fase de Pós-processamento"));
        Log(QStringLiteral("DoDepoisGravar"));
        DoDepoisGravar();
        // A note SEFAZ denies keeps its lines and payments; its titles and
        // stock are undone when the denial is stored (EnvioNFe).
        Status(QString::fromUtf8("Aguarde, processando... Gravando os Títulos a receber no Banco de Dados"));
        Log(QString::fromUtf8("Gravando os títulos"));
        GravarTitulos(cdsContasReceber, NotaId);
        Status(QString::fromUtf8("Aguarde, processando... Registrando o histórico"));
        Log(QString::fromUtf8("Registrando o histórico"));
        RegistrarHistorico(NotaId);
        Status(QStringLiteral("Aguarde, processando... Concluindo o processo"));
        Log(QStringLiteral("Concluindo o processo"));
        // An NF-e form's conclusion keeps the note signed (EmitirNFe): it is
        // committed before it is sent, the number's counter released at this
        // commit, and nothing waits for SEFAZ inside a transaction.
        ConcluirProcesso(NotaId);
        GravarRegistrosDisputados(NotaId);
        // The stock last: its rows are shared by every station selling the
        // product, and a row written here is held until the commit, so the
        // signing and the rest of the conclusion run before it is taken.
        Status(QStringLiteral("Aguarde, processando... Atualizando o estoque"));
        Log(QStringLiteral("Baixando Estoque"));
        AtualizarEstoque(NotaId, 0);
        Status(QString::fromUtf8("Efetivando as mudanças no banco de dados..."));
        Log(QString::fromUtf8("Efetivando as alterações no banco de dados"));
        FSessao->Commit();
        try {
            EnviarNFeGuardada(NotaId);
        } catch (const EPosAutorizacaoNfeError& e) {
            // Authorised at SEFAZ: the note is concluded whatever failed in the store.
            MessageBox(e.Message(), QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"), MB_OK | MB_ICONWARNING);
        }
    } catch (const EPosAutorizacaoNfeError& e) {
        // Authorised at SEFAZ: what was written stays, whatever failed after.
        if (FSessao->GetTransaction().InTransaction()) FSessao->Commit();
        MessageBox(e.Message(), QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"), MB_OK | MB_ICONWARNING);
    } catch (...) {
        quieto.dismiss();
        FGravando = false;
        FNFeGuardada.reset();
        OnErroGravacao(this, std::current_exception());
        // The handler returned: a denial was stored, committed and shown. The
        // note is not concluded: no success, no DANFE.
        cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).Clear();
        NotaId = -1;
    }
    FGravando = false;
    if (NotaId != -1) LembrarGNRE(cfop);
    if (QFile::exists(ArquivoAutoSalvamento())) {
        Log(QStringLiteral("Excluindo arquivo de auto salvamento"));
        QFile::remove(ArquivoAutoSalvamento());
    }
    Status(QString::fromUtf8("Operação concluída"));
    QCoreApplication::processEvents();
}

void TfrmCustomEmiNotaFiscal::TratarErroGravacao(QObject*, std::exception_ptr E) {
    if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
    std::rethrow_exception(E);
}

void TfrmCustomEmiNotaFiscal::TratarErroNFe(QObject* Sender, std::exception_ptr E) {
    try {
        std::rethrow_exception(E);
    } catch (const EnfeDenegadaException& e) {
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("rollback to nf_salva"));
        q->Execute();
        TNotas notas(nullptr, FSessao->Contexto());
        notas.DenegarNota(e.NotaId(), e.NumeroLote(), e.NumeroRecibo(), e.ChaveAcesso(), e.Xml(), e.Protocolo(),
                          e.XmlProtocolo());
        FSessao->Commit();
        MessageBox(e.Message(), QStringLiteral("NF-e Denegada"), MB_OK | MB_ICONWARNING);
        return;
    } catch (const ENfeRejeitadaException& e) {
        if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
        if (e.Codigo() == 694) throw Exception(Format(TextoDIFAL694, {e.Message()}));
        throw;
    } catch (...) {
    }
    TratarErroGravacao(Sender, E);
}

void TfrmCustomEmiNotaFiscal::EmitirNFe(int NotaId) {
    Status(QStringLiteral("Aguarde, processando... Assinando a NF-e"));
    FNFeGuardada = EnvioNFe::Preparar(FSessao->Contexto(), NotaId, [](const QString& Texto, const QString& Titulo,
                                                                       int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    });
}

bool TfrmCustomEmiNotaFiscal::EnviarNFeGuardada(int& NotaId) {
    if (!FNFeGuardada) return false;
    EnvioNFe::TNotaPreparada nota = *std::exchange(FNFeGuardada, std::nullopt);
    nota.Direito = DireitoGravacao;
    FNumeroReenvio.clear();
    Status(QStringLiteral("Aguarde, processando... Enviando a NF-e para a SEFAZ"));
    Log(QStringLiteral("Enviando a NF-e guardada"));
    try {
        EnvioNFe::EnviarEGravar(nota);
        return true;
    } catch (const EnfeDenegadaException& e) {
        MessageBox(e.Message(), QStringLiteral("NF-e Denegada"), MB_OK | MB_ICONWARNING);
        cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).Clear();
        NotaId = -1;
    } catch (const ENfeRejeitadaException&) {
        FNumeroReenvio = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        throw;
    } catch (const ENfeAguardandoRetorno& e) {
        // Stored and not settled: the form moves on, the note is asked of SEFAZ later.
        MessageBox(e.Message(), QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"), MB_OK | MB_ICONWARNING);
        NotaId = -1;
        FNovaAposEnvio = true;
    }
    return false;
}

void TfrmCustomEmiNotaFiscal::ResolverNFesAguardando() {
    if (!Connection) return;
    int restantes = 0;
    QStringList rejeitadas;
    try {
        if (EnvioNFe::Aguardando().isEmpty()) return;
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde... Conferindo na SEFAZ as NF-e aguardando retorno"));
        auto fechar = qScopeGuard([status] { FecharStatus(status); });
        restantes = EnvioNFe::ResolverAguardando(DireitoGravacao, &rejeitadas);
    } catch (const Exception& e) {
        // The screen opens all the same; the notes stay waiting.
        GetLogger()->LogException(e);
        MessageBox(QString::fromUtf8("Não foi possível conferir na SEFAZ as NF-e aguardando retorno: %1").arg(e.Message()),
                   QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!rejeitadas.isEmpty())
        MessageBox(rejeitadas.join(QStringLiteral("\r\n\r\n")), QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"),
                   MB_OK | MB_ICONWARNING);
    if (restantes > 0)
        MessageBox(QString::fromUtf8("%1 NF-e enviada(s) ainda aguarda(m) o retorno da SEFAZ. Confira-as pela "
                                     "Consulta de Notas Fiscais antes de emiti-las novamente.")
                       .arg(restantes),
                   QString::fromUtf8("Emissão de Nota Fiscal Eletrônica"), MB_OK | MB_ICONWARNING);
}

void TfrmCustomEmiNotaFiscal::AtualizarTotais() {
    // The engine edits lines as it goes: their posts must not start it again.
    if (FEmTotais) return;
    FEmTotais = true;
    auto fim = qScopeGuard([this] { FEmTotais = false; });
    FMotor->AtualizarTotais();
}

void TfrmCustomEmiNotaFiscal::Validar() {
    VerificarPastaXML();
    ValidarCabecalho();
    RevisarItens();
    ValidarItensNFe();
    if (UsaSeriaisProducao()) ValidarSeriaisProducao();
    ValidarComplemento();
}

TOpcoesGravacaoNota TfrmCustomEmiNotaFiscal::OpcoesGravacao() {
    TOpcoesGravacaoNota opcoes;
    opcoes.DestacarICMSCredito = chkDestacarICMS->isChecked();
    opcoes.Direito = DireitoGravacao;
    return opcoes;
}

TGravacaoNotaSaida TfrmCustomEmiNotaFiscal::Gravacao() {
    TGravacaoNotaSaida gravacao(*FSessao, *FMotor, OpcoesGravacao());
    gravacao.OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    };
    return gravacao;
}

int TfrmCustomEmiNotaFiscal::InserirNota(TDataSet& Dados) {
    return Gravacao().InserirNota(Dados, ObterSQLInsertNota(),
                                  [this](TIBSQL& Comando, TDataSet& D) { AtribuirParametrosNota(Comando, D); });
}

void TfrmCustomEmiNotaFiscal::GravarItens(TClientDataSet& Itens, int NotaId) { Gravacao().GravarItens(Itens, NotaId); }

void TfrmCustomEmiNotaFiscal::VincularDevolucao(int NotaId, const QVariant& DevolucaoId) {
    Gravacao().VincularDevolucao(NotaId, DevolucaoId);
}

void TfrmCustomEmiNotaFiscal::GravarPagamentos(TClientDataSet& Pgtos, int NotaId) {
    Gravacao().GravarPagamentos(Pgtos, NotaId);
}

void TfrmCustomEmiNotaFiscal::GravarNotasRef(TClientDataSet& Refs, int NotaId) { Gravacao().GravarNotasRef(Refs, NotaId); }

void TfrmCustomEmiNotaFiscal::DoDepoisGravar() { Gravacao().MarcarPontoSalvamento(); }

// By the id just written: another company numbers its notes alike.
void TfrmCustomEmiNotaFiscal::RegistrarHistorico(int NotaId) {
    TDocumentosFiscais::RegistrarHistorico(NotaId, ObterTextoHistorico(), QString(),
                                           UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : -1,
                                           &FSessao->GetTransaction());
}

QString TfrmCustomEmiNotaFiscal::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NOTAS FISCAIS");
}

void TfrmCustomEmiNotaFiscal::LembrarGNRE(const QString& CFOP) {
    if (!CFOP.startsWith(u'6')) return;
    const bool semIE = cdsDados.FieldByName(QStringLiteral("ACGF")).AsString().trimmed().isEmpty();
    const bool usoOuAtivo = TCFOP::EhVenda(CFOP) && (TCFOP::EhUsoConsumo(CFOP) || TCFOP::EhAtivoImobilizado(CFOP));
    if (semIE || usoOuAtivo)
        MessageBox(QString::fromUtf8("Lembre-se de emitir GNRE do diferencial de alíquotas do ICMS atendendo ao "
                                     "convênio 93/2015"),
                   QStringLiteral("Lembrete"), MB_OK | MB_ICONWARNING);
}

void TfrmCustomEmiNotaFiscal::DoProcessoConcluido(int) {
    LimparNotasRef();
    MessageBox(QString::fromUtf8("Operação executada com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
    NovaNota();
    PageControl1->setCurrentWidget(tsGeral);
}

// ---------------------------------------------------------------------------------------------------------------
// The backup of the note being typed.
QString TfrmCustomEmiNotaFiscal::ArquivoAutoSalvamento() const {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/autosalvamento");
    return pasta + u'/' + QLatin1String(metaObject()->className()).mid(3, 100);
}

void TfrmCustomEmiNotaFiscal::SalvarAutoSalvamento() {
    const QString arquivo = ArquivoAutoSalvamento();
    const QString pasta = QFileInfo(arquivo).absolutePath();
    if (!QDir().mkpath(pasta))
        throw Exception(QString::fromUtf8("Não foi possível criar a pasta %1").arg(pasta));
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Saving posts the header (nothing typed is left out); the form keeps it
    // in edit.
    cdsDados.SaveToFile(arquivo);
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

bool TfrmCustomEmiNotaFiscal::RecuperarAutoSalvamento() {
    const QString arquivo = ArquivoAutoSalvamento();
    if (!QFile::exists(arquivo)) return false;
    // Read whole first: a file that cannot be read changes nothing. The rows
    // are then copied into the form's own datasets, whose fields carry the
    // form's and the engine's reactions (reopening them would drop those).
    TClientDataSet copia;
    copia.LoadFromFile(arquivo);
    copia.Last();
    if (copia.IsEmpty()) return false;

    FRecuperando = true;
    const bool calcAuto = FMotor->CalcAuto();
    FMotor->SetCalcAuto(false);
    FMotor->SetCarregandoDocumento(true);
    auto fim = qScopeGuard([this, calcAuto] {
        FMotor->SetCarregandoDocumento(false);
        FMotor->SetCalcAuto(calcAuto);
        FRecuperando = false;
    });
    cdsItens.Cancel();
    cdsDados.Cancel();
    NovaNota();
    auto copiar = [](TDataSet& De, TDataSet& Para) {
        for (const auto& f : De.Fields()) {
            if (f->FieldKind() != fkData || f->DataType() == ftDataSet) continue;
            TField* destino = Para.FindField(f->FieldName());
            if (destino && destino->FieldKind() == fkData && !f->IsNull()) destino->SetValue(f->Value());
        }
    };
    {
        FMotor->DesativarEventosCabecalho(true);
        auto religar = qScopeGuard([this] { FMotor->DesativarEventosCabecalho(false); });
        copiar(copia, cdsDados);
    }
    using namespace DadosNota;
    for (auto [campo, destino] : {std::pair{CampoItens(), &cdsItens}, {CampoPgtos(), &cdsPgtos},
                                  {CampoContasReceber(), &cdsContasReceber}, {CampoNotasRef(), &cdsNotasRef}}) {
        TClientDataSet& origem = copia.NestedDataSet(campo);
        for (origem.First(); !origem.Eof(); origem.Next()) {
            destino->Append();
            copiar(origem, *destino);
            destino->Post();
        }
        destino->First();
    }
    ProximoItem = cdsItens.RecordCount() + 1;
    return true;
}

void TfrmCustomEmiNotaFiscal::ItemPostado() {
    if (FGravando || FRecuperando || FEmTotais) return;
    ProximoItem = cdsItens.RecordCount() + 1;
    if (CarregandoDocumento) return;
    if (CalculoAutomatico() && !FEditandoTodosOsItens) AtualizarTotais();
    IncluirObservacaoProduto(cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString());
    if (!FEditandoTodosOsItens) SalvarAutoSalvamento();
}

// ---------------------------------------------------------------------------------------------------------------
void TfrmCustomEmiNotaFiscal::Status(const QString& Texto) {
    if (FStatus) FStatus->SetMensagem(Texto);
}

void TfrmCustomEmiNotaFiscal::Log(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(QLatin1String(metaObject()->className()) + QStringLiteral(": ") + Texto);
}

void TfrmCustomEmiNotaFiscal::AdicionarValidacao(const QString& Texto) { memValidacoes->appendPlainText(Texto); }

void TfrmCustomEmiNotaFiscal::Destacar(QWidget* Controle) {
    if (!Controle) return;
    QPalette paleta = Controle->palette();
    paleta.setColor(QPalette::Base, QColor(0xFF, 0x3C, 0x3C));  // $003C3CFF in the old BGR order
    Controle->setPalette(paleta);
    PageControl1->setCurrentWidget(tsGeral);
}

// ---------------------------------------------------------------------------------------------------------------
// The screen.
void TfrmCustomEmiNotaFiscal::CriarAcoes() {
    auto acao = [this](const char* Nome, const QString& Legenda, std::function<void()> Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        a->OnExecute = [Executar = std::move(Executar)](TAction&) { Executar(); };
        return a;
    };
    actDataSetInsert = acao("actDataSetInsert", QStringLiteral("&Incluir"), [this] { NovaNota(); });
    actDataSetInsert->OnUpdate = [this](TAction& A) {
        A.SetEnabled(cdsDados.Active() && cdsDados.State() != dsEdit && cdsDados.State() != dsInsert);
    };
    actEmitir = acao("actEmitir", QStringLiteral("&Gravar"), [this] { actEmitirExecute(); });
    actDataSetCancel = acao("actDataSetCancel", QStringLiteral("&Cancelar"), [this] {
        if (MessageBox(QString::fromUtf8("Deseja realmente cancelar as alterações?"),
                       QString::fromUtf8("Cancelar Alterações"), MB_YESNO | MB_ICONWARNING) == IDYES)
            CancelarAlteracoes();
    });
    actDataSetCancel->OnUpdate = [this](TAction& A) {
        A.SetEnabled(cdsDados.State() == dsEdit || cdsDados.State() == dsInsert);
    };
    actFechar = acao("actFechar", QStringLiteral("Fechar"), [this] { Close(); });
    actTabGeralShow = acao("actTabGeralShow", {}, [this] { PageControl1->setCurrentWidget(tsGeral); });
    actTabGeralShow->SetShortCut(QKeySequence(Qt::Key_F7));
    actTabItensShow = acao("actTabItensShow", {}, [this] { PageControl1->setCurrentWidget(tsItens); });
    actTabItensShow->SetShortCut(QKeySequence(Qt::Key_F8));
    actTabObservacoesShow = acao("actTabObservacoesShow", {}, [this] { PageControl1->setCurrentWidget(tsObservacoes); });
    actTabObservacoesShow->SetShortCut(QKeySequence(Qt::Key_F9));
    // The label "Tipo de Pedido (Alt+P):" promises the way to the order kind.
    actSetFocusPedidos = acao("actSetFocusPedidos", {}, [this] {
        if (cboTipoPedido) cboTipoPedido->setFocus();
    });
    actSetFocusPedidos->SetShortCut(QKeySequence(Qt::ALT | Qt::Key_P));
    actRefresh = acao("actRefresh", QStringLiteral("Atualizar dados dos produtos"), [this] {
        if (PageControl1->currentWidget() == tsItens) AtualizarDadosProdutos();
    });
    actCopiarParaTodos = acao("actCopiarParaTodos", QStringLiteral("Copiar valor para todos os itens"), [this] {
        if (TColumn* c = dbgItems->SelectedField()) CopiarValorParaTodos(c->FieldName());
    });
    actCopiarParaTodos->OnUpdate = [this](TAction& A) {
        TColumn* c = dbgItems ? dbgItems->SelectedField() : nullptr;
        TField* f = c ? cdsItens.FindField(c->FieldName()) : nullptr;
        A.SetEnabled(c && f && !c->ReadOnly() && !f->ReadOnly());
    };
}

void TfrmCustomEmiNotaFiscal::CriarComponentes() {
    setObjectName(QStringLiteral("frmCustomEmiNotaFiscal"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal"));
    SetKeyPreview(true);
    SetClientSize(1000, 620);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    MainToolBar = new QToolBar(QString::fromUtf8("Botões"), this);
    MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    MainToolBar->setStyleSheet(QStringLiteral("QToolBar { background-color: #C3C3C3; }"));
    MainToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (TAction* a : {actDataSetInsert, actEmitir, actDataSetCancel, actFechar}) MainToolBar->addAction(a);
    MainToolBar->addAction(QStringLiteral("Ajuda"));
    chkCalcAuto = new QCheckBox(QStringLiteral("Calc Auto"), MainToolBar);
    chkCalcAuto->setObjectName(QStringLiteral("chkCalcAuto"));
    MainToolBar->addSeparator();
    MainToolBar->addWidget(chkCalcAuto);
    Ligar(chkCalcAuto, &QCheckBox::toggled, this, [this](bool V) {
        if (FMotor) FMotor->SetCalcAuto(V);
    });
    raiz->addWidget(MainToolBar);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    auto pagina = [this](const char* Nome, const QString& Titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QLatin1String(Nome));
        PageControl1->addTab(w, Titulo);
        return w;
    };
    tsGeral = pagina("tsGeral", QStringLiteral("Geral (F7)"));
    tsItens = pagina("tsItens", QStringLiteral("Itens da Nota (F8)"));
    tsObservacoes = pagina("tsObservacoes", QString::fromUtf8("Observações(F9)"));
    tsNotasRef = pagina("tsNotasRef", QString::fromUtf8("Notas Referênciadas"));
    tsValidacoes = pagina("tsValidacoes", QString::fromUtf8("Validações"));
    tsSeriais = pagina("tsSeriais", QString::fromUtf8("Seriais de Produção"));
    PageControl1->setTabVisible(PageControl1->indexOf(tsSeriais), false);

    // General tab: number, participant, address and totals. Its rows are
    // many: with the style's spacing the tab would not fit a 1366×768 screen.
    auto* grade = new QGridLayout(tsGeral);
    grade->setContentsMargins(8, 4, 8, 4);
    grade->setSpacing(4);  // the rows of the tab take this spacing too
    int linha = 0;
    auto edit = [this](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(tsGeral, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };
    auto adicionar = [&](std::initializer_list<std::pair<const char*, QWidget*>> Pares) {
        auto* l = new QHBoxLayout;
        for (const auto& [rotulo, w] : Pares) {
            if (rotulo) {
                auto* r = new QLabel(QString::fromUtf8(rotulo), tsGeral);
                r->setBuddy(w);
                l->addWidget(r);
            }
            l->addWidget(w);
        }
        l->addStretch(1);
        grade->addLayout(l, linha++, 0);
    };
    edtDocumento = edit("edtDocumento", "DOCUMENTO", 110);
    edtDocumento->SetReadOnly(true);
    edtSerie = edit("edtSerie", "SERIE", 50);
    edtDataEmissao = edit("edtDataEmissao", "DVENDA", 140);
    adicionar({{"Número:", edtDocumento}, {"Série:", edtSerie}, {"Emissão:", edtDataEmissao}});
    edtCFOP = edit("edtCFOP", "CFOP", 60);
    lblDescCFOP = new QLabel(tsGeral);
    lblDescCFOP->setObjectName(QStringLiteral("lblDescCFOP"));
    lblDescCFOP->setMinimumWidth(360);
    adicionar({{"CFOP (F3):", edtCFOP}, {nullptr, lblDescCFOP}});
    edtDest_Remet = edit("edtDest_Remet", "ACODCLIENTE", 80);
    edtNomeParticipante = edit("edtNomeParticipante", "ANOMECLIENTE", 380);
    adicionar({{"Destinatário/Remetente (F3):", edtDest_Remet}, {nullptr, edtNomeParticipante}});
    dbeCNPJ = edit("dbeCNPJ", "ACGC", 160);
    dbeCGF = edit("dbeCGF", "ACGF", 140);
    adicionar({{"CPF/CNPJ:", dbeCNPJ}, {"Inscrição Estadual:", dbeCGF}});
    edtEndereco = edit("edtEndereco", "AENDERECO", 340);
    edtNumero = edit("edtNumero", "NNUMERO", 70);
    adicionar({{"Endereço:", edtEndereco}, {"Número:", edtNumero}});
    edtBairro = edit("edtBairro", "ABAIRRO", 200);
    edtCidade = edit("edtCidade", "ACIDADE", 200);
    edtUF = edit("edtUF", "AUF", 40);
    edtCEP = edit("edtCEP", "ACEP", 90);
    adicionar({{"Bairro:", edtBairro}, {"Cidade:", edtCidade}, {"UF:", edtUF}, {"CEP:", edtCEP}});
    CriarVendedorEntrega(*grade, linha);
    edtValorMerc = edit("edtValorMerc", "NVALORMERC", 120);
    edtValorMerc->SetReadOnly(true);
    edtValorFrete = edit("edtValorFrete", "VALOR_FRETE", 120);
    edtValorContabil = edit("edtValorContabil", "VALOR_CONTABIL", 120);
    edtValorContabil->SetReadOnly(true);
    adicionar({{"Valor das Mercadorias:", edtValorMerc}, {"Frete:", edtValorFrete}, {"Total da Nota:", edtValorContabil}});
    dbgPgtos = new TDBGrid(tsGeral, QStringLiteral("dbgPgtos"));
    dbgPgtos->SetDataSource(&DSPgtos);
    dbgPgtos->Columns().Add(QStringLiteral("PGTO_ID"), QString::fromUtf8("Código")).SetWidth(60);
    dbgPgtos->Columns().Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(220);
    dbgPgtos->Columns().Add(QStringLiteral("VALOR"), QStringLiteral("Valor")).SetWidth(110);
    dbgPgtos->setMaximumHeight(120);
    grade->addWidget(new QLabel(QStringLiteral("Meios de Pagamento:"), tsGeral), linha++, 0);
    grade->addWidget(dbgPgtos, linha++, 0);
    grade->setRowStretch(linha, 1);

    auto* itens = new QVBoxLayout(tsItens);
    dbgItems = new TDBGrid(tsItens, QStringLiteral("dbgItems"));
    dbgItems->SetDataSource(&DSItens);
    itens->addWidget(dbgItems);
    // The base's layout; the concrete forms lay their own out.
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"acodproduto", "Código", 80}, {"areferencia", "Referência", 90}, {"acodbarras", "Cód. Barras", 110},
             {"descr_servico", "Descrição", 240},
             {"aunidade", "Un", 40}, {"nqtde", "Qtde", 70}, {"npreco", "Preço", 90}, {"npercdesc", "% Desc", 60},
             {"ncalcsubtotal", "Subtotal", 90}, {"cfop", "CFOP", 50}, {"cst", "CST", 45}, {"npercicms", "% ICMS", 60},
             {"vr_icms", "ICMS", 80}, {"cst_pis", "CST PIS", 60}, {"cst_cofins", "CST COFINS", 75},
             {"cod_ncm", "NCM", 80}, {"vr_liq", "Valor Líquido", 100}}) {
        TColumn& c = dbgItems->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
        c.SetWidth(largura);
    }
    dbgItems->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgItems->addAction(actRefresh);
    dbgItems->addAction(actCopiarParaTodos);
    CriarAcoesItens();

    auto* obs = new QVBoxLayout(tsObservacoes);
    memObservacoes = new TDBMemo(tsObservacoes, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("AOBSERVACAO"));
    memObsFisco = new TDBMemo(tsObservacoes, QStringLiteral("memObsFisco"));
    memObsFisco->SetDataSource(&DSDados);
    memObsFisco->SetDataField(QStringLiteral("OBS_FISCO"));
    auto textos = [this, obs](const char* Nome, const char* Rotulo, TDBMemo* Memo, const char* Campo) {
        auto* botao = new QToolButton(tsObservacoes);
        botao->setObjectName(QLatin1String(Nome));
        botao->setText(QStringLiteral("..."));
        botao->setToolTip(QString::fromUtf8("Textos padrão (F3)"));
        botao->setFocusPolicy(Qt::NoFocus);
        const QString campo = QLatin1String(Campo);
        Ligar(botao, &QToolButton::clicked, this, [this, campo] { SelecionarTextoPadrao(campo); });
        auto* linha = new QHBoxLayout;
        auto* rotulo = new QLabel(QString::fromUtf8(Rotulo), tsObservacoes);
        rotulo->setBuddy(Memo);
        linha->addWidget(rotulo);
        linha->addWidget(botao);
        linha->addStretch(1);
        obs->addLayout(linha);
        obs->addWidget(Memo);
        return botao;
    };
    spdFindDescricaoPadrao1 = textos("spdFindDescricaoPadrao1", "Observações de interesse do contribuinte (F3):",
                                     memObservacoes, "aobservacao");
    spdFindDescricaoPadrao2 = textos("spdFindDescricaoPadrao2", "Observações de interesse do fisco (F3):",
                                     memObsFisco, "obs_fisco");

    auto* refs = new QVBoxLayout(tsNotasRef);
    pgcNotasRef = new QTabWidget(tsNotasRef);
    pgcNotasRef->setObjectName(QStringLiteral("pgcNotasRef"));
    refs->addWidget(pgcNotasRef);
    CriarAbasReferencias(*pgcNotasRef);

    auto* val = new QVBoxLayout(tsValidacoes);
    memValidacoes = new QPlainTextEdit(tsValidacoes);
    memValidacoes->setObjectName(QStringLiteral("memValidacoes"));
    memValidacoes->setReadOnly(true);
    val->addWidget(memValidacoes);

    auto* ser = new QVBoxLayout(tsSeriais);
    dbgSeriais = new TDBGrid(tsSeriais, QStringLiteral("dbgSeriais"));
    dbgSeriais->SetDataSource(&DSSeriaisProducao);
    ser->addWidget(dbgSeriais);
    CriarComponentesCarga();
    CriarComponentesListas();
    CriarComponentesSeriais();
}

void TfrmCustomEmiNotaFiscal::FormKeyDown(Word& Key, TShiftState Shift) {
    if (!dbgItems || !dbgItems->hasFocus()) TfrmCustomMDI::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != TShiftState()) return;
    QWidget* foco = focusWidget();
    if (foco && foco == memObservacoes) {
        SelecionarTextoPadrao(QStringLiteral("aobservacao"));
        Key = 0;
    } else if (foco && foco == memObsFisco) {
        SelecionarTextoPadrao(QStringLiteral("obs_fisco"));
        Key = 0;
    } else if (foco && (foco == dbgSeriais || dbgSeriais->isAncestorOf(foco))) {
        PesquisarSerialProducao();
        Key = 0;
    } else if (TeclaF3Pesquisas() || TeclaF3Complementar()) {
        Key = 0;
    }
}
