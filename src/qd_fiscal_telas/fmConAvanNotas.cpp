#include "fmConAvanNotas.h"

#include "fmConNotasFiscais.h"
#include "uAcoesNotasFiscais.h"
#include "uFerramentasConNotas.h"

#include <dmCFOPs.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <uUFsComNome.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgMarcacaoPrecoNF.h>
#include <fmDlgPesquisaForn.h>
#include <dmNotas.h>
#include <dmUsuarios.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uTelasCompras.h>
#include <uVarConst.h>
#include <uVisNotasFormsFactory.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace fmConAvanNotas_impl {

// The group headers over the columns; the totals show under "Totalizadores".
enum TGrupoColunas { gcNenhum, gcIdentificacao, gcParticipante, gcTotalizadores, gcIntermediador };

const char* const TitulosGrupos[] = {"", "Identificação do Documento", "Participante", "Totalizadores",
                                     "Intermediador"};

const struct {
    const char* Campo;
    const char* Titulo;
    TGrupoColunas Grupo = gcNenhum;
} ColunasNotas[] = {
    {"ID", "#", gcIdentificacao},
    {"DOCUMENTO", "Nº NF", gcIdentificacao},
    {"SERIE", "Série", gcIdentificacao},
    {"ESPECIE", "Espécie", gcIdentificacao},
    {"DESC_MODELO", "Modelo", gcIdentificacao},
    {"COD_PART", "Cód. Participante", gcParticipante},
    {"NOME_PART", "Nome Participante", gcParticipante},
    {"ACGC", "Cpf/Cnpj Participante", gcParticipante},
    {"AUF", "UF", gcParticipante},
    {"ACIDADE", "Município", gcParticipante},
    {"DVENDA", "Dt. Emissão"},
    {"DENTSAID", "Dt. Ent/Sai"},
    {"VALOR_CONTABIL", "Valor", gcTotalizadores},
    {"VALOR_IPI", "Vr IPI", gcTotalizadores},
    {"VALOR_FRETE", "Vr Frete", gcTotalizadores},
    {"VALOR_DESCONTO", "Vr Desconto", gcTotalizadores},
    {"BASE_ICMS_NORMAL", "Base ICMS Normal", gcTotalizadores},
    {"VR_ICMS_NORMAL", "Vr ICMS Normal", gcTotalizadores},
    {"BASE_ISENTAS", "Base Isentas", gcTotalizadores},
    {"BASE_OUTRAS", "Base Outras", gcTotalizadores},
    {"BASE_ICMS_SUBST", "Base ICMS subst.", gcTotalizadores},
    {"VR_ICMS_SUBST", "Vr ICMS Subst.", gcTotalizadores},
    {"CFOP", "CFOP"},
    {"ESTACAO", "Estação"},
    {"DESC_STATUS", "Status"},
    {"DESC_TIPO", "Tipo de Nota"},
    {"NUM_PED", "Nº Pedido"},
    {"CHAVE_ACESSO", "Chave Acesso"},
    {"NUM_PROTOCOLO", "Nº Protocolo"},
    {"NUM_LOTE", "Nº Lote"},
    {"NUM_PROTOCOLO_CANC", "Nº Prot Cancel."},
    {"JUSTIFICATIVA_CANC", "Justif. Cancelamento"},
    {"FINALIDADE", "Finalidade"},
    {"FINALIDADE_CUPOM", "Finalidade Cupom"},
    {"DESCR_IND_PRES", "Ind. Presença"},
    {"DESCR_IND_INTERMED", "Intermediador", gcIntermediador},
    {"COD_INTERMED", "Cód. Intermed.", gcIntermediador},
    {"NOME_INTERMED", "Nome Intermed.", gcIntermediador},
    {"CPF_CNPJ_INTERMED", "Cpf/Cnpj Intermed.", gcIntermediador},
    {"AOBSERVACAO", "Observações"},
};

TztEdit* EditNotas(QWidget* Pai, const char* Nome, int Tamanho, bool Numerico) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    if (Numerico) e->SetOptions(foNumeric);
    e->SetMaxLength(Tamanho);
    e->setFixedWidth(qMin(24 + 9 * Tamanho, 400));
    return e;
}

TztEdit* NomeNotas(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->SetColor(QColor(192, 192, 192));
    e->setMinimumWidth(300);
    return e;
}

QComboBox* ComboNotas(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems(Itens);
    return c;
}

// A check list with "Marcar Todos", "Desmarcar Todos" and "Inverter Seleção".
QListWidget* ListaNotas(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* l = new QListWidget(Pai);
    l->setObjectName(QLatin1String(Nome));
    for (const QString& s : Itens) {
        auto* item = new QListWidgetItem(s, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    l->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto acao = [l](const QString& Texto, std::function<Qt::CheckState(Qt::CheckState)> Novo) {
        auto* a = new QAction(Texto, l);
        Ligar(a, &QAction::triggered, l, [l, Novo] {
            for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(Novo(l->item(i)->checkState()));
        });
        l->addAction(a);
    };
    acao(QStringLiteral("Marcar Todos"), [](Qt::CheckState) { return Qt::Checked; });
    acao(QStringLiteral("Desmarcar Todos"), [](Qt::CheckState) { return Qt::Unchecked; });
    acao(QStringLiteral("Inverter Seleção"),
         [](Qt::CheckState s) { return s == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
    l->setFixedSize(300, 20 * Itens.size() + 6);
    return l;
}

QList<int> MarcadosNotas(const QListWidget* L) {
    QList<int> m;
    for (int i = 0; i < L->count(); ++i)
        if (L->item(i)->checkState() == Qt::Checked) m << i;
    return m;
}

QVariant TextoNotas(const QCheckBox* C, const TztEdit* E) { return C->isChecked() ? QVariant(E->Text().trimmed()) : QVariant(); }

// The name a look-up finds for a code, Falta when there is none.
QString NomeParticipanteNotas(const QString& Sql, const QString& Codigo, const QString& Falta) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo.toInt());
    q->Open();
    return q->IsEmpty() ? Falta : q->Fields()[0].AsString();
}

// The save dialog proposing "<key><Sufixo>"; Salvar writes the file chosen, nothing when the user gives up.
void SalvarXmlDistribuicao(const QString& Chave, const char* Sufixo,
                           void (*Salvar)(const QString& ChaveAcesso, const QString& NomeArquivo)) {
    const QString arquivo = TServicos::Arquivos().SalvarArquivo(QStringLiteral("Exportar Xml para Distribuição"),
                                                                Chave + QLatin1String(Sufixo),
                                                                QStringLiteral("Arquivos XML (*.xml)"));
    if (!arquivo.isEmpty()) Salvar(Chave, arquivo);
}

// A stored access key, digits only: it names the backup's files.
bool ChaveSoDigitos(const QString& Chave) {
    if (Chave.isEmpty()) return false;
    for (QChar c : Chave)
        if (!c.isDigit()) return false;
    return true;
}

}  // namespace fmConAvanNotas_impl

using namespace fmConAvanNotas_impl;

TfrmConAvanNotas::TfrmConAvanNotas(TConAvanNotasModel::TDirecao Direcao, QWidget* Owner)
    : TfrmCustomConAvan(Owner), FModel(std::make_unique<TConAvanNotasModel>(Direcao)) {
    SetCaption(QStringLiteral("Consulta Avançada de Notas"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Notas Fiscais"));
    CriarFiltros();
    CriarResultados();
}

TfrmConAvanNotas::~TfrmConAvanNotas() { DSDados.SetDataSet(nullptr); }

void TfrmConAvanNotas::AdicionarLinha(QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : Widgets) l->addWidget(w);
    l->addStretch();
    FGrade->addWidget(Rotulo, FLinhas, 0);
    FGrade->addLayout(l, FLinhas, 1);
    ++FLinhas;
}

void TfrmConAvanNotas::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    // The status and model lists stand beside the filter rows: below them the
    // page would be taller than a 768-pixel screen.
    auto* lados = new QHBoxLayout(pai);
    lados->setContentsMargins(0, 8, 0, 0);
    FGrade = new QGridLayout;
    FGrade->setContentsMargins(0, 0, 0, 0);
    lados->addLayout(FGrade, 1);
    FGrade->setVerticalSpacing(4);
    const auto caixa = [pai](const char* Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, pai);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    const auto rotulo = [pai](const QString& Texto) { return new QLabel(Texto, pai); };
    const QStringList comparadores{QStringLiteral("Igual à"), QStringLiteral("Diferente de")};

    fmePeriodo = new TfmePeriodo(pai);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    cboTipoData = ComboNotas(pai, "cboTipoData", {QStringLiteral("Data de Emissão"), QStringLiteral("Data de Entrada/Saída")});
    AdicionarLinha(rotulo(QStringLiteral("Período")), {fmePeriodo, rotulo(QStringLiteral("Tipo de Data")), cboTipoData});

    chkParticipante = caixa("chkParticipante", QStringLiteral("Participante"));
    edtCodParticipante = EditNotas(pai, "edtCodParticipante", 6, true);
    spdFindParticipante = BotaoPesquisa(pai, "spdFindParticipante");
    edtNomeParticipante = NomeNotas(pai, "edtNomeParticipante");
    AdicionarLinha(chkParticipante, {edtCodParticipante, spdFindParticipante, edtNomeParticipante});

    chkCFOP = caixa("chkCFOP", QStringLiteral("CFOP"));
    edtCFOP = EditNotas(pai, "edtCFOP", 4, true);
    spdFindCFOP = BotaoPesquisa(pai, "spdFindCFOP");
    edtDesc_CFOP = NomeNotas(pai, "edtDesc_CFOP");
    AdicionarLinha(chkCFOP, {edtCFOP, spdFindCFOP, edtDesc_CFOP});

    const auto campo = [&](QCheckBox*& C, TztEdit*& E, const char* NomeC, const QString& Texto, const char* NomeE,
                           int Tamanho, bool Numerico) {
        C = caixa(NomeC, Texto);
        E = EditNotas(pai, NomeE, Tamanho, Numerico);
        AdicionarLinha(C, {E});
    };
    campo(chkSerie, edtSerie, "chkSerie", QStringLiteral("Série"), "edtSerie", 3, false);
    campo(chkNumero, edtNumero, "chkNumero", QStringLiteral("Número NF"), "edtNumero", 9, true);
    campo(chkNumPedido, edtNumPedido, "chkNumPedido", QStringLiteral("Nº Pedido/OS/DAT"), "edtNumPedido", 9, true);
    campo(chkNum_Lote, edtNum_Lote, "chkNum_Lote", QStringLiteral("Nº Lote"), "edtNum_Lote", 15, true);
    campo(chkChaveAcesso, edtChave_Acesso, "chkChaveAcesso", QStringLiteral("Chave de Acesso"), "edtChave_Acesso", 44, true);
    campo(chkNumProtocolo, edtNum_Protocolo, "chkNumProtocolo", QStringLiteral("Nº Protocolo"), "edtNum_Protocolo", 17, true);
    campo(chkNum_Recibo, edtNum_Recibo, "chkNum_Recibo", QStringLiteral("Nº Recibo"), "edtNum_Recibo", 15, true);
    campo(chkNum_Proto_Canc, edtNum_Proto_Canc, "chkNum_Proto_Canc", QStringLiteral("Nº Protocolo Canc."),
          "edtNum_Proto_Canc", 17, true);

    chkTipoNota = caixa("chkTipoNota", QStringLiteral("Tipo de Nota"));
    cboComparadorTipoNota = ComboNotas(pai, "cboComparadorTipoNota", comparadores);
    cboTipoNota = ComboNotas(pai, "cboTipoNota", TConAvanNotasModel::TiposNota(Model().Direcao()));
    AdicionarLinha(chkTipoNota, {cboComparadorTipoNota, cboTipoNota});

    campo(chkObservacoes, edtObservacoes, "chkObservacoes", QStringLiteral("Observações"), "edtObservacoes", 44, false);
    chkEstacoes = caixa("chkEstacoes", QStringLiteral("Estação"));
    cboComparadorEstacoes = ComboNotas(pai, "cboComparadorEstacoes", comparadores);
    dlcbEstacoes = ComboNotas(pai, "dlcbEstacoes", {});
    dlcbEstacoes->setMinimumWidth(200);
    AdicionarLinha(chkEstacoes, {cboComparadorEstacoes, dlcbEstacoes});
    campo(chkJustifCanc, edtJustifCanc, "chkJustifCanc", QStringLiteral("Justif. Cancelam."), "edtJustifCanc", 44, false);

    cboOrdem = ComboNotas(pai, "cboOrdem",
                         {QStringLiteral("Data Emissão"), QStringLiteral("Data Ent/Saída"), QStringLiteral("Nº NF")});
    AdicionarLinha(rotulo(QStringLiteral("Ordem")), {cboOrdem});

    QStringList status;
    for (int i = 0; i < TStatusDocFiscal::Count(); ++i) status << TStatusDocFiscal::Descricao(i);
    ckbStatus = ListaNotas(pai, "ckbStatus", status);
    ckbModelo = ListaNotas(pai, "ckbModelo", TConAvanNotasModel::Modelos(Model().Direcao()));
    auto* lblStatus = rotulo(QStringLiteral("STATUS"));
    auto* lblModelo = rotulo(QStringLiteral("MODELO"));
    auto* listas = new QVBoxLayout;
    listas->setSpacing(4);
    for (QWidget* w : {static_cast<QWidget*>(lblStatus), static_cast<QWidget*>(ckbStatus),
                       static_cast<QWidget*>(lblModelo), static_cast<QWidget*>(ckbModelo)})
        listas->addWidget(w);
    listas->addStretch();
    lados->addSpacing(12);
    lados->addLayout(listas);

    Ligar(spdFindParticipante, &QToolButton::clicked, this, [this] { Guard([this] { PesquisarParticipante(); }); });
    Ligar(spdFindCFOP, &QToolButton::clicked, this, [this] { Guard([this] { PesquisarCFOP(); }); });
    Ligar(edtCFOP, &TztCustomEdit::Exit, this, [this] { Guard([this] { ConsultarCFOP(); }); });
    Ligar(edtCodParticipante, &TztCustomEdit::Exit, this, [this] { Guard([this] { ConsultarParticipante(); }); });
}

void TfrmConAvanNotas::CriarResultados() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const auto& c : ColunasNotas) {
        TColumn& coluna = colunas.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetFaixa(QString::fromUtf8(TitulosGrupos[c.Grupo]));
        // The totals of the last search, under their columns (empty before one).
        if (c.Grupo == gcTotalizadores) coluna.SetRodapeTexto(QString());
    }
    dbgResultados->SetTitleLines(2);
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TDataSet& d = Model().cdsDados;
        const QString s = d.FieldByName(QStringLiteral("ASTATUS")).AsString();
        if (s == QLatin1String("C") || s == QLatin1String("M")) {
            Estilo.Background = QColor(0xFF, 0x80, 0x80);
        } else if (s == QLatin1String("X")) {
            Estilo.Background = Qt::red;
            Estilo.Foreground = Qt::white;
        } else if (s == QLatin1String("V")) {
            Estilo.Background = QColor(0xFA, 0xF5, 0xA5);
        } else if (s == QLatin1String("D")) {
            Estilo.Foreground = Qt::red;
        } else if ((s == QLatin1String("E") || s == QLatin1String("T")) &&
                   d.FieldByName(QStringLiteral("AG_MARC_PRECO")).AsString() == QLatin1String("T")) {
            Estilo.Foreground = Qt::gray;
        }
    };

    CriarAcoes();
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirCadastro->Enabled()) Guard([this] { actAbrirCadastro->Execute(); });
    });
}

void TfrmConAvanNotas::CriarAcoes() {
    const auto sempre = [] { return true; };
    const auto nfe = [this] { return Linha("MODELO") == TModelosDocFiscal::NFe(); };
    const auto regular = [this] {
        const QString s = Linha("ASTATUS");
        return s == QLatin1String("E") || s == QLatin1String("T");
    };
    actAbrirCadastro = NovaAcao("actAbrirCadastro", QStringLiteral("Abrir Cadastro..."), sempre,
                                [this] { TVisNotasFormsFactory::AbrirNota(Linha("ID").toInt()); });
    popGrid->setDefaultAction(actAbrirCadastro);
    actImprimirRomaneio = NovaAcao("actImprimirRomaneio", QStringLiteral("Imprimir Romaneio..."), regular, [] {}, sempre);
    actImprimirRomaneio->setMenu(TAcoesNotasFiscais::CriarMenuRomaneios(
        popGrid, [this] { return TemLinhas() ? Linha("ID").toInt() : 0; },
        [this] { return Linha("TIPO") == QLatin1String("E"); }));
    // A note never sent has no batch yet: its DANFE is the sender's draft.
    const auto danfe = [this, regular] {
        return Model().cdsDados.FieldByName(QStringLiteral("NUM_LOTE")).IsNull() || regular();
    };
    actImprimirDANFE = NovaAcao("actImprimirDANFE", QStringLiteral("Imprimir DANFE..."), danfe,
                                [this] { ImprimirDANFE(false); }, nfe);
    actVisualizarDANFE = NovaAcao("actVisualizarDANFE", QStringLiteral("Visualizar DANFE..."), danfe,
                                  [this] { ImprimirDANFE(true); }, nfe);
    actConsultarStatus = NovaAcao(
        "actConsultarStatus", QStringLiteral("Consultar Status na SEFAZ..."), sempre,
        [this] {
            ExigirDireitoConNotas("CON_STAT_NFE");
            TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::ConsultarStatus));
            TFerramentasConNotas::ConsultarStatus(Linha("CHAVE_ACESSO"));
        },
        nfe);
    actCancelarNFe = NovaAcao("actCancelarNFe", QStringLiteral("Cancelar NF-e"), sempre, [this] { CancelarNFe(); }, nfe);
    actExportarXml = NovaAcao("actExportarXml", QStringLiteral("Exportar Xml para Distribuição"), sempre, [] {}, nfe);
    auto* exportar = new QMenu(popGrid);
    exportar->setObjectName(QStringLiteral("mnuExportarXml"));
    actExportarXml->setMenu(exportar);
    actExportarXmlNFe = NovaAcao("actExportarXmlNFe", QStringLiteral("NF-e..."), sempre, [this] { ExportarXmlNFe(); },
                                 nfe, exportar);
    actExportarXmlCanc = NovaAcao("actExportarXmlCanc", QStringLiteral("Cancelamento..."), sempre,
                                  [this] { ExportarXmlCancelamento(); }, nfe, exportar);
    actBackupXml = NovaAcao("actBackupXml", QStringLiteral("Fazer backup de todos os Xml's..."), sempre,
                            [this] { FazerBackupXml(); });
    actEmitirDevolucao = NovaAcao("actEmitirDevolucao", QStringLiteral("Emitir Devolução"), sempre, [this] {
        TAcoesNotasFiscais::EmitirDevolucao(Linha("TIPO"), Linha("ACGC"), Linha("COD_PART").toInt());
    });
    actLancarHistorico = NovaAcao("actLancarHistorico", QStringLiteral("Lancar Histórico"), sempre, [this] {
        ExigirDireitoConNotas("LAN_HIST_NOTA");
        TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::LancarHistorico));
        TFerramentasConNotas::LancarHistorico(Linha("TIPO"), Linha("DOCUMENTO"), Linha("MODELO"), Linha("SERIE"));
    });
    actHistoricoDocumento = NovaAcao("actHistoricoDocumento", QStringLiteral("Histórico do Documento"), sempre, [this] {
        ExigirDireitoConNotas("LAN_HIST_NOTA", true);
        TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::ImprimirHistorico));
        TFerramentasConNotas::ImprimirHistorico(Linha("TIPO"), Linha("DOCUMENTO"), Linha("MODELO"), Linha("SERIE"));
    });
    actCartaCorrecao = NovaAcao(
        "actCartaCorrecao", QStringLiteral("Carta de Correção"), sempre,
        [this] {
            ExigirDireitoConNotas("CARTA_CORRECAO");
            TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::CartaCorrecao));
            TFerramentasConNotas::CartaCorrecao(Linha("CHAVE_ACESSO"));
        },
        nfe);
    disconnect(mnuExportar, &QAction::triggered, nullptr, nullptr);
    Ligar(mnuExportar, &QAction::triggered, this, [this] {
        ExigirDireitoConNotas("EXPNOTAS");
        mnuExportarClick();
    });
}

TAction* TfrmConAvanNotas::NovaAcao(const char* Nome, const QString& Texto, std::function<bool()> Habilitada,
                                    std::function<void()> Executar, std::function<bool()> Visivel, QMenu* Menu) {
    auto* a = new TAction(&ActionList1, QLatin1String(Nome));
    a->SetCaption(Texto);
    const auto visivel = [this, Visivel] { return !Visivel || (TemLinhas() && Visivel()); };
    a->OnUpdate = [this, Habilitada, visivel](TAction& A) {
        A.SetVisible(visivel());
        A.SetEnabled(TemLinhas() && Habilitada());
    };
    // A hidden entry is not offered either: nothing runs it behind the menu's back.
    a->OnExecute = [this, Habilitada, Executar, visivel](TAction&) {
        if (TemLinhas() && Habilitada() && visivel()) Executar();
    };
    if (Menu) {
        Menu->addAction(a);
        return a;
    }
    // Above the separator that sets the base's entries apart.
    const QList<QAction*> entradas = popGrid->actions();
    const int exportar = entradas.indexOf(mnuExportar);
    QAction* antes = exportar > 0 && entradas[exportar - 1]->isSeparator() ? entradas[exportar - 1] : mnuExportar;
    popGrid->insertAction(antes, a);
    return a;
}

void TfrmConAvanNotas::ImprimirDANFE(bool Visualizar) {
    TLocalConfig& local = GetLocalConfig();
    if (Visualizar)
        TNotas::ImprimirDANFEPorChave(Linha("CHAVE_ACESSO"), false, local.GetQtdeCopiasDANFE(),
                                      local.ImpressoraNotaFiscal().GetPreVisualizar() ? 1 : 0, QString(),
                                      TAcoesNotasFiscais::ImpressoraNotas());
    else
        TNotas::ImprimirDANFEPorChave(Linha("CHAVE_ACESSO"), false, 1, local.GetVisualizarDANFE() ? 1 : 0, QString(),
                                      QStringLiteral("selecionar"));
}

void TfrmConAvanNotas::ExportarXmlNFe() { SalvarXmlDistribuicao(Linha("CHAVE_ACESSO"), "-procNFe.xml", TNotas::SalvarProcNFe); }

void TfrmConAvanNotas::ExportarXmlCancelamento() {
    SalvarXmlDistribuicao(Linha("CHAVE_ACESSO"), "-procCancNFe.xml", TNotas::SalvarProcCancNFe);
}

void TfrmConAvanNotas::FazerBackupXml() {
    const QString pasta = TServicos::Arquivos().EscolherPasta(
        QStringLiteral("Selecione a pasta para na qual os Xml's serão gravados"), QDir::homePath());
    if (pasta.isEmpty()) return;
    const QDir destino(pasta);
    TDataSet& d = Model().cdsDados;
    const TBookmark atual = d.GetBookmark();
    TCursorGuard cursor(crHourGlass);
    d.DisableControls();
    const auto voltar = qScopeGuard([&d, atual] {
        if (d.BookmarkValid(atual)) d.GotoBookmark(atual);
        d.EnableControls();
    });
    for (d.First(); !d.Eof(); d.Next()) {
        const QString chave = Linha("CHAVE_ACESSO");
        // The key names the file: one that is not a key (a draft has none) could only clash or leave the folder.
        if (Linha("MODELO") != TModelosDocFiscal::NFe() || !ChaveSoDigitos(chave)) continue;
        TNotas::SalvarProcNFe(chave, destino.filePath(chave + QStringLiteral("-procNFe.xml")));
        const QString status = Linha("ASTATUS");
        if (status == QLatin1String("C") || status == QLatin1String("M"))
            TNotas::SalvarProcCancNFe(chave, destino.filePath(chave + QStringLiteral("-procCancNFe.xml")));
    }
}

bool TfrmConAvanNotas::TemLinhas() { return Model().cdsDados.Active() && !Model().cdsDados.IsEmpty(); }

QString TfrmConAvanNotas::Linha(const char* Campo) {
    return Model().cdsDados.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

// This layer cancels nothing: an inbound NF-e is cancelled by its issuer.
void TfrmConAvanNotas::CancelarNFe() {}

void TfrmConAvanNotas::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().cdsDados);
    fmePeriodo->SetDataInicial(QVariant::fromValue(Date()));
    fmePeriodo->SetDataFinal(QVariant::fromValue(Date()));
    for (int i : {0, 1}) ckbStatus->item(i)->setCheckState(Qt::Checked);
    if (!ConsultaFactory) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, nome_desc from estacoes order by id"));
    q->Open();
    for (; !q->Eof(); q->Next()) dlcbEstacoes->addItem(q->Fields()[1].AsString(), q->Fields()[0].AsInteger());
    dlcbEstacoes->setCurrentIndex(-1);
}

void TfrmConAvanNotas::ConsultarCFOP() {
    const QString codigo = edtCFOP->Text().trimmed();
    edtDesc_CFOP->SetText(QString());
    if (codigo.isEmpty()) return;
    QString descricao;
    edtDesc_CFOP->SetText(TCFOPs::ObterDescricao(codigo, descricao) ? descricao : QStringLiteral("CFOP não cadastrado"));
}

void TfrmConAvanNotas::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodParticipante->hasFocus()) {
        PesquisarParticipante();
        Key = 0;
    } else if (edtCFOP->hasFocus()) {
        PesquisarCFOP();
        Key = 0;
    }
}

void TfrmConAvanNotas::Pesquisar() {
    TConAvanNotasModel& m = Model();
    m.Periodo = fmePeriodo->GetPeriodo();
    m.TipoData = cboTipoData->currentIndex();
    m.Participante = chkParticipante->isChecked() ? QVariant(edtCodParticipante->Text().trimmed().toInt()) : QVariant();
    m.Serie = TextoNotas(chkSerie, edtSerie);
    m.CFOP = TextoNotas(chkCFOP, edtCFOP);
    m.NumPedido = chkNumPedido->isChecked() ? QVariant(edtNumPedido->Text().trimmed().toInt()) : QVariant();
    m.Numero = TextoNotas(chkNumero, edtNumero);
    m.ChaveAcesso = TextoNotas(chkChaveAcesso, edtChave_Acesso);
    m.NumProtocolo = TextoNotas(chkNumProtocolo, edtNum_Protocolo);
    m.NumLote = TextoNotas(chkNum_Lote, edtNum_Lote);
    m.NumRecibo = TextoNotas(chkNum_Recibo, edtNum_Recibo);
    m.NumProtoCanc = TextoNotas(chkNum_Proto_Canc, edtNum_Proto_Canc);
    m.Observacoes = chkObservacoes->isChecked() ? QVariant(edtObservacoes->Text()) : QVariant();
    m.JustifCanc = chkJustifCanc->isChecked() ? QVariant(edtJustifCanc->Text()) : QVariant();
    m.FiltrarEstacao = chkEstacoes->isChecked();
    m.Estacao = dlcbEstacoes->currentIndex() >= 0 ? dlcbEstacoes->currentData() : QVariant();
    m.EstacaoDiferente = cboComparadorEstacoes->currentIndex() == 1;
    m.TipoNota = chkTipoNota->isChecked() ? cboTipoNota->currentIndex() : -1;
    m.TipoNotaDiferente = cboComparadorTipoNota->currentIndex() == 1;
    m.Status.clear();
    for (int i : MarcadosNotas(ckbStatus)) m.Status << TStatusDocFiscal::Codigo(i);
    m.ModelosMarcados = MarcadosNotas(ckbModelo);
    m.Ordem = cboOrdem->currentIndex();
    AdicionarCriterios(m);
    // A failed search leaves the result closed: its footer must not keep the last search's totals. A search
    // from "Pesquisar" fills the footer once the grid has painted its first rows.
    const auto mostrar = qScopeGuard([this, excecoes = std::uncaught_exceptions()] {
        if (std::uncaught_exceptions() > excecoes || !ContagemAdiada()) MostrarContagem();
    });
    m.Pesquisar();
}

void TfrmConAvanNotas::MostrarContagem() {
    MostrarTotais();
    AtualizarQtdRegistros();
}

void TfrmConAvanNotas::MostrarTotais() {
    TConAvanNotasModel& m = Model();
    const TConAvanNotasModel::TTotais& s = m.Totais();
    const struct {
        const char* Campo;
        const Currency& Soma;
    } totais[] = {
        {"VALOR_CONTABIL", s.SomaValorContabil}, {"VALOR_IPI", s.SomaIPI},
        {"VALOR_FRETE", s.SomaFrete},            {"VALOR_DESCONTO", s.SomaDesconto},
        {"BASE_ICMS_NORMAL", s.SomaBaseICMS},    {"VR_ICMS_NORMAL", s.SomaICMS},
        {"BASE_ISENTAS", s.SomaIsentas},         {"BASE_OUTRAS", s.SomaOutras},
        {"BASE_ICMS_SUBST", s.SomaBaseST},       {"VR_ICMS_SUBST", s.SomaST},
    };
    const bool aberto = m.cdsDados.Active();
    // "%.2n" of the old footer, kept in Currency.
    TColumns& colunas = dbgResultados->Columns();
    const TColumnsUpdate umaVez(colunas);
    for (const auto& t : totais)
        if (const int i = colunas.IndexOf(QLatin1String(t.Campo)); i >= 0)
            colunas[i].SetRodapeTexto(aberto ? FormatCurr(QStringLiteral(",0.00"), t.Soma) : QString());
}

// Inbound.

TfrmConAvanNotasEnt::TfrmConAvanNotasEnt(QWidget* Owner) : TfrmConAvanNotas(TConAvanNotasModel::dnEntrada, Owner) {
    setObjectName(QStringLiteral("frmConAvanNotasEnt"));
    SetCaption(QStringLiteral("Consulta Avançada de Notas de Entrada"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Notas Fiscais de Entrada"));
    chkNumPedido->setText(QStringLiteral("Nº Pedido Compra"));
    chkAgMarcPreco = new QCheckBox(QStringLiteral("Ag Marc. Preço"), pnlFiltros);
    chkAgMarcPreco->setObjectName(QStringLiteral("chkAgMarcPreco"));
    AdicionarLinha(new QLabel(pnlFiltros), {chkAgMarcPreco});
    FGrade->setRowStretch(FLinhas, 1);
    actMarcarPrecos = NovaAcao(
        "actMarcarPrecos", QStringLiteral("Marcar Preços"),
        [this] {
            return Linha("AG_MARC_PRECO") == QLatin1String("T") && UsuarioLogado &&
                   UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("MARCAR_PRECO_NF"));
        },
        [this] { TfrmDlgMarcacaoPrecoNF::ExibirNota(Linha("ID").toInt()); });
    TColumns& colunas = dbgResultados->Columns();
    colunas.Delete(colunas.IndexOf(QStringLiteral("ID")));
    const int modelo = colunas.IndexOf(QStringLiteral("DESC_MODELO"));
    colunas.Delete(modelo);
    colunas.Insert(modelo, QStringLiteral("DESC_MODELO"), QStringLiteral("Descrição Modelo"))
        .SetFaixa(QString::fromUtf8(TitulosGrupos[gcIdentificacao]));
    colunas.Insert(modelo, QStringLiteral("MODELO"), QStringLiteral("Cód. Modelo"))
        .SetFaixa(QString::fromUtf8(TitulosGrupos[gcIdentificacao]));
    colunas.Add(QStringLiteral("DESC_AG_MARC_PRECO"), QStringLiteral("Ag. Marcação de Preço"));
}

void TfrmConAvanNotasEnt::AdicionarCriterios(TConAvanNotasModel& Model) { Model.AgMarcPreco = chkAgMarcPreco->isChecked(); }

void TfrmConAvanNotasEnt::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    edtCodParticipante->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanNotasEnt::PesquisarCFOP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::PesquisarPorTipo(dados, 1)) return;
    edtCFOP->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDesc_CFOP->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmConAvanNotasEnt::ConsultarParticipante() {
    const QString codigo = edtCodParticipante->Text().trimmed();
    edtNomeParticipante->SetText(
        codigo.toInt() == 0 ? QString()
                            : NomeParticipanteNotas(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo"),
                                           codigo, QStringLiteral("Participante não cadastrado")));
}

// Outbound.

TfrmConAvanNotasSai::TfrmConAvanNotasSai(QWidget* Owner) : TfrmConAvanNotas(TConAvanNotasModel::dnSaida, Owner) {
    setObjectName(QStringLiteral("frmConAvanNotasSai"));
    SetCaption(QStringLiteral("Consulta Avançada de Notas de Saída"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de Notas Fiscais de Saída"));
    QWidget* pai = pnlFiltros;
    chkUF = new QCheckBox(QStringLiteral("UF/Município"), pai);
    chkUF->setObjectName(QStringLiteral("chkUF"));
    cboUF = ComboNotas(pai, "cboUF", {});
    cboUF->addItems(UFsComNome());
    edtDescCidade = EditNotas(pai, "edtDescCidade", 40, false);
    AdicionarLinha(chkUF, {cboUF, edtDescCidade});
    chkNumSerieMFe = new QCheckBox(QStringLiteral("Nº Série MF-e"), pai);
    chkNumSerieMFe->setObjectName(QStringLiteral("chkNumSerieMFe"));
    cboNumeroSerieMFe = ComboNotas(pai, "cboNumeroSerieMFe", {});
    cboNumeroSerieMFe->setEditable(true);
    cboNumeroSerieMFe->setMinimumWidth(160);
    AdicionarLinha(chkNumSerieMFe, {cboNumeroSerieMFe});
    chkTipoPedido = new QCheckBox(QStringLiteral("Tipo de Pedido"), pai);
    chkTipoPedido->setObjectName(QStringLiteral("chkTipoPedido"));
    cboTipoPedido = ComboNotas(pai, "cboTipoPedido",
                              {QStringLiteral("DAV"), QStringLiteral("Ordem de Serviço"), QStringLiteral("DAT")});
    AdicionarLinha(chkTipoPedido, {cboTipoPedido});
    FGrade->setRowStretch(FLinhas, 1);
    // The SAT serial only applies while CF-e are sought.
    const auto habilitar = [this] {
        const bool cfe = ckbModelo->item(4)->checkState() == Qt::Checked;
        if (!cfe) chkNumSerieMFe->setChecked(false);
        chkNumSerieMFe->setEnabled(cfe);
        cboNumeroSerieMFe->setEnabled(cfe);
    };
    Ligar(ckbModelo, &QListWidget::itemChanged, this, [habilitar](QListWidgetItem*) { habilitar(); });
    habilitar();
    actEnviarEmail = NovaAcao(
        "actEnviarEmail", QStringLiteral("Enviar Email com XML para Distribuição..."),
        [this] {
            const QString status = Linha("ASTATUS"), modelo = Linha("MODELO");
            return (status == QLatin1String("E") || status == QLatin1String("T")) &&
                   (modelo == TModelosDocFiscal::NFe() || modelo == TModelosDocFiscal::NFCe());
        },
        [this] {
            ExigirDireitoConNotas("ENV_EMAIL_NFE");
            TNotas::EnviarEmailNFe(Linha("ID").toInt(), {});
        });
    // Right after the packing slips.
    popGrid->removeAction(actEnviarEmail);
    popGrid->insertAction(actImprimirDANFE, actEnviarEmail);
}

void TfrmConAvanNotasSai::FormCreate() {
    TfrmConAvanNotas::FormCreate();
    const QString uf = EmpresaAtual ? EmpresaAtual->GetUF().trimmed() : QString();
    cboUF->setCurrentIndex(-1);
    for (int i = 0; i < cboUF->count(); ++i)
        if (!uf.isEmpty() && cboUF->itemText(i).startsWith(uf + QStringLiteral(" -"))) cboUF->setCurrentIndex(i);
    if (!ConsultaFactory) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select distinct numero_serie_ecf from notas where modelo = '59' "
                                       "and numero_serie_ecf is not null"));
    q->Open();
    for (; !q->Eof(); q->Next()) cboNumeroSerieMFe->addItem(q->Fields()[0].AsString());
}

void TfrmConAvanNotasSai::AdicionarCriterios(TConAvanNotasModel& Model) {
    Model.UF = chkUF->isChecked() && cboUF->currentIndex() >= 0 ? QVariant(cboUF->currentText()) : QVariant();
    Model.Cidade = edtDescCidade->Text();
    Model.NumSerieMFe = chkNumSerieMFe->isChecked() ? QVariant(cboNumeroSerieMFe->currentText().trimmed()) : QVariant();
    static const char* const tipos[] = {"V", "R", "T"};
    Model.TipoPedido = chkTipoPedido->isChecked() && cboTipoPedido->currentIndex() >= 0
                           ? QVariant(QLatin1String(tipos[cboTipoPedido->currentIndex()]))
                           : QVariant();
}

void TfrmConAvanNotasSai::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodParticipante->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanNotasSai::PesquisarCFOP() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCFOP::PesquisarPorTipo(dados, 2)) return;
    edtCFOP->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDesc_CFOP->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmConAvanNotasSai::ConsultarParticipante() {
    const QString codigo = edtCodParticipante->Text().trimmed();
    edtNomeParticipante->SetText(
        codigo.toInt() == 0 ? QString()
                            : NomeParticipanteNotas(QStringLiteral("select anome from cliente where acodcliente = :codigo"),
                                           codigo, QStringLiteral("Participante não cadastrado")));
}

void TfrmConAvanNotasSai::CancelarNFe() {
    ExigirDireitoConNotas("CANC_NF");
    const QString status = Linha("ASTATUS");
    const bool autorizada = status == QLatin1String("E") || status == QLatin1String("T") || status == QLatin1String("X");
    if (!Linha("CHAVE_ACESSO").isEmpty() && !autorizada)
        throw Exception(QStringLiteral("Erro: Não é possível cancelar uma NFe que não foi Autorizada"));
    if (status == QLatin1String("C") || status == QLatin1String("M"))
        throw Exception(QStringLiteral("Erro: O documento já está cancelado."));
    if (!Linha("MODELO").isEmpty() && autorizada && Linha("TIPO") == QLatin1String("S")) {
        const TDateTime emissao = Model().cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
        if (HoursBetween(Now(), emissao) >= 24 &&
            MessageBox(QStringLiteral("Atenção, o prazo limite para o cancelamento ultrapassou as 24 horas. Se continuar "
                                      "estará sujeito a punições prevista na legislação vigente. Deseja continuar mesmo "
                                      "assim?"),
                       QStringLiteral("Cancelar Documento"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::CancelarNFe));
        TFerramentasConNotas::CancelarNFe(Linha("CHAVE_ACESSO"), Linha("NUM_PROTOCOLO"));
        return;
    }
    TVisNotasFormsFactory::AbrirNota(Linha("ID").toInt(), true);
}

void TfrmConAvanNotasSai::ExportarXmlNFe() {
    ExigirDireitoConNotas("EXP_XML_NFE");
    TfrmConAvanNotas::ExportarXmlNFe();
    TAcoesNotasFiscais::ExportarSelecionadas(*dbgResultados, Model().cdsDados);
}
