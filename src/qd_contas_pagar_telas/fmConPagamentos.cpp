#include "fmConPagamentos.h"

#include "fmDlgPropPagamento.h"
#include "repContasAPagar.h"
#include "repContasAPagarVencto.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmUsuarios.h>
#include <fmDlgMudaCateg.h>
#include <fmDlgParaBaixaAutom.h>
#include <fmDlgPesquisaForn.h>
#include <uAlteracaoTitulos.h>
#include <uAppCore.h>
#include <uBaixaTodosPagamentos.h>
#include <uCriteriosTitulos.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>
#include <ztHyperText.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

namespace fmConPagamentos_impl {

// The column each document kind compares and the edit's length for it.
struct TTipoDocPagar {
    const char* Nome;
    const char* Coluna;
    int Tamanho;
};
const TTipoDocPagar TiposDocumentoPagar[] = {
    {"No Documento", "cp.documento", 25}, {"No Nota", "n.documento", 9},
    {"No Cheque", "cp.cheque_no", 20},    {"Nosso Numero", "cp.nosso_numero", 20},
    {"Observação", "cp.observacao", 80},  {"Observação Adicional", "cp.aobs_adicional", 80},
};

const char* const NomesSituacaoPagar[] = {"Ok",       "Carteira",  "Advogado",  "Protesto",
                                          "Custodia", "Dev 1 vez", "Dev 2 vzs", "compensação"};

// The grid's columns in order, with their captions and display formats.
struct TColunaGradePagar {
    const char* Campo;
    const char* Titulo;
    const char* Formato;
};
const TColunaGradePagar ColunasGradePagar[] = {
    {"DOCUMENTO", "Doc Nº", ""},
    {"DESDOBRAMENTO", "Parc", ""},
    {"NOME", "Nome", ""},
    {"AFANTASIA", "Nome Fantasia", ""},
    {"DATA_EMISSAO", "Emissão", "dd/mm/yyyy"},
    {"DATA_VENCTO", "Vencimento", "dd/mm/yyyy"},
    {"DATA_PGTO", "Pagamento", "dd/mm/yyyy"},
    {"VALOR_NOMINAL", "Vr. Nominal", "##,###,##0.00"},
    {"VR_ABATIMENTO", "Vr. Abatimento", "##,###,##0.00"},
    {"Vr_Juros", "Vr. Juros", "##,###,##0.00"},
    {"Vr_Multa", "Vr. Multa", "##,###,##0.00"},
    {"DESCONTO", "Vr. Desc", "##,###,##0.00"},
    {"VALOR_PAGO", "Vr. Pago", "##,###,##0.00"},
    {"Vr_EmAberto", "Vr. Em Aberto", "##,###,##0.00"},
    {"ASTATUS", "Status", ""},
    {"APRIORIDADE", "Prior.", ""},
    {"CATEGORIA", "Categoria", ""},
    {"DOCUMENTO_NF", "N° Nota Fiscal", ""},
    {"DESC_CONTA", "Conta", ""},
    {"OBSERVACAO", "Observação", ""},
    {"AOBS_ADICIONAL", "Observação Adicional", ""},
};

// The open amount of the row's stored values, by status, over the payables aliased Alias.
QString ExpressaoEmAbertoPagar(const QString& Alias = QStringLiteral("cp")) {
    const QString devido = QStringLiteral(
                               "(coalesce(cp.valor_nominal, 0) + coalesce(cp.juros, 0) + coalesce(cp.multa, 0) - "
                               "coalesce(cp.desconto, 0) - coalesce(cp.vr_abatimento, 0))")
                               .replace(QStringLiteral("cp."), Alias + u'.');
    return QStringLiteral("iif(%1.status = 'A', ").arg(Alias) + devido +
           QStringLiteral(", iif(%1.status in ('B', 'C'), 0, ").arg(Alias) + devido +
           QStringLiteral(" - coalesce(%1.valor_pago, 0)))").arg(Alias);
}

// A note number as the notes keep it (an integer): the digits typed,
// without the zeros a printed number starts with; empty without digits.
QString NumeroNota(const QString& Texto) {
    QString d;
    for (const QChar c : Texto)
        if (c.isDigit() && !(d.isEmpty() && c == u'0')) d += c;
    return d.left(9);
}

}  // namespace fmConPagamentos_impl

using namespace fmConPagamentos_impl;

const QString TfrmConPagamentos::CamposConsulta = QStringLiteral(
    "cp.id, cp.documento, cp.desdobramento, f.arazaosocial nome, cp.data_emissao, cp.data_vencto, cp.data_pgto, "
    "cp.valor_nominal, cp.juros, cp.multa, cp.desconto, cp.vr_abatimento,cp.valor_pago, cp.status, cp.prioridade, "
    "n.documento documento_nf, f.afantasia, cp.parent_id, cp.data_vencto_real"
    ", ct.adescricao as categoria, cnt.nome desc_conta, "
    "cp.nota_id, cp.observacao, cast(trim(substring(cp.aobs_adicional from 1 for 5000)) as varchar(5000)) "
    "aobs_adicional");

const QString TfrmConPagamentos::TabelasConsulta = QStringLiteral(
    "contaspagar cp left join fornecedor f on (cp.fornecedor_id = f.acodfornecedor) left join notas n on "
    "(cp.nota_id = n.id) left join categoria ct on (categoria_id = ct.acodcategoria) left join contas cnt on "
    "(cp.conta_id = cnt.id)");

TfrmConPagamentos::TServicos& TfrmConPagamentos::Servicos() {
    static TServicos s;
    return s;
}

TfrmConPagamentos::TfrmConPagamentos(QWidget* Owner) : TfrmConTitulos(Owner) {
    setObjectName(QStringLiteral("frmConPagamentos"));
    SetCaption(QStringLiteral("Consulta Pagamentos"));
    SetChavePrograma(QStringLiteral("CONPAGAMENTOS"));
    FArquivoColunas = QStringLiteral("ConPagamentos.col");
    CriarComponentes();
}

TfrmConPagamentos::~TfrmConPagamentos() {
    Guard([this] { dbgResultados->SaveColumnsToFile(FArquivoColunas); });
}

void TfrmConPagamentos::CriarComponentes() {
    ztQuery1.AddField(QStringLiteral("ASTATUS"), ftString, 20, fkCalculated);
    ztQuery1.AddField(QStringLiteral("APRIORIDADE"), ftString, 10, fkCalculated);
    ztQuery1.AddField(QStringLiteral("DiasAtraso"), ftInteger, 0, fkCalculated);
    for (const char* c : {"Vr_Juros", "Vr_Multa", "Vr_EmAberto"})
        ztQuery1.AddField(QString::fromLatin1(c), ftBCD, 4, fkCalculated);

    QWidget* a = tbsAvancada;
    cboStatus->addItem(QStringLiteral("Aberto + Baixados"));
    cboTipoData->clear();
    cboTipoData->addItems({QStringLiteral("Vencimento"), QStringLiteral("Pagamento"), QStringLiteral("Emissão")});
    chkLike->setText(QStringLiteral("Semelhantes"));
    chkPrioridade = new QCheckBox(QStringLiteral("&Prioridade"), a);
    chkPrioridade->setObjectName(QStringLiteral("chkPrioridade"));
    cboPrioridade = new QComboBox(a);
    cboPrioridade->setObjectName(QStringLiteral("cboPrioridade"));
    cboPrioridade->addItems({QStringLiteral("ALTA"), QString::fromUtf8("MÉDIA"), QStringLiteral("BAIXA")});
    chkNotaFiscal = new QCheckBox(QString::fromUtf8("N° Nota Fiscal"), a);
    chkNotaFiscal->setObjectName(QStringLiteral("chkNotaFiscal"));
    edtNotaFiscal = new TztEdit(a, QStringLiteral("edtNotaFiscal"));
    edtNotaFiscal->SetMaxLength(9);
    edtNotaFiscal->setFixedWidth(90);
    AdicionarFiltro(chkPrioridade, {cboPrioridade}, 1, 2);
    AdicionarFiltro(chkNotaFiscal, {edtNotaFiscal}, 4, 2);
    gradeAvancada->addLayout(
        NovaLegenda({{"Para Hoje", "blue"}, {"Atrasado", "red"}, {"A Vencer", "green"}, {"Baixado", "black"}}), 5, 0, 1,
        4);

    cboTipoDocumento = new QComboBox(this);
    cboTipoDocumento->setObjectName(QStringLiteral("cboTipoDocumento"));
    for (const TTipoDocPagar& t : TiposDocumentoPagar) cboTipoDocumento->addItem(QString::fromUtf8(t.Nome));
    cboTipoDocumento->setCurrentIndex(tdDocumento);
    linhaDocumento->insertWidget(1, cboTipoDocumento);
    edtDocAPesq->SetMaxLength(25);

    lblTotal->setText(QStringLiteral("Total Nominal:"));

    TColumns& colunas = dbgResultados->Columns();
    {
        const TColumnsUpdate umaVez(colunas);
        for (const TColunaGradePagar& c : ColunasGradePagar)
            colunas.Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
    }
    CriarMenus();

    // The receivables' links that mean nothing for payables.
    for (TztHyperText* h : {hypExcluir, hypCancelar, hypGerarRemessa}) h->hide();
    Ligar(chkPrioridade, &QCheckBox::toggled, this, &TfrmConPagamentos::chkPrioridadeClick);
    Ligar(chkNotaFiscal, &QCheckBox::toggled, edtNotaFiscal, &QWidget::setVisible);
    Ligar(cboTipoDocumento, &QComboBox::currentIndexChanged, this, [this](int Tipo) {
        if (Tipo >= 0) edtDocAPesq->SetMaxLength(TiposDocumentoPagar[Tipo].Tamanho);
    });
    Ligar(edtClienteID, &TztCustomEdit::Exit, this, &TfrmConPagamentos::edtClienteIDExit);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmConPagamentos::spdFindClienteClick);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, &TfrmConPagamentos::dbgResultadosDblClick);
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        EstiloPorVencimento(Estilo, QStringLiteral("DATA_VENCTO"));
    };
    ztQuery1.AfterRefresh = [this](TDataSet&) { CalcularTotais(); };
}

void TfrmConPagamentos::CriarMenus() {
    auto Item = [this](QMenu* Menu, const char* Nome, const QString& Texto, auto Acao) {
        QAction* a = Menu->addAction(Texto);
        a->setObjectName(QString::fromLatin1(Nome));
        Ligar(a, &QAction::triggered, this, Acao);
        return a;
    };
    mnuMudarSituacao->setTitle(QString::fromUtf8("Mudar SITUAÇÃO de todos os documentos para"));
    for (int i = 0; i < CodigosSituacao.size(); ++i) {
        const QString texto = i < 8 ? QString::fromUtf8(NomesSituacaoPagar[i]) : QStringLiteral("SLOT %1").arg(i - 7);
        QAction* a = Item(mnuMudarSituacao, "", texto, [this, i] { mnuOkClick(i); });
        a->setObjectName(QStringLiteral("mnuSituacao%1").arg(i));
        mnuSituacoes << a;
    }
    BaixarTodos1 = new QAction(QStringLiteral("Baixar TODOS os Documentos"), popGridClip);
    BaixarTodos1->setObjectName(QStringLiteral("BaixarTodos1"));
    Ligar(BaixarTodos1, &QAction::triggered, this, &TfrmConPagamentos::BaixarTodos1Click);
    CancelarTodos1 = new QAction(QStringLiteral("Cancelar TODOS os Documentos Selecionados"), popGridClip);
    CancelarTodos1->setObjectName(QStringLiteral("CancelarTodos1"));
    CancelarTodos1->setVisible(false);
    Ligar(CancelarTodos1, &QAction::triggered, this, &TfrmConPagamentos::CancelarTodos1Click);
    popGridClip->insertActions(mnuMudarCategoria->menuAction(), {BaixarTodos1, CancelarTodos1});
    mnuMudarCategoria->setTitle(QStringLiteral("Mudar CATEGORIA de todos os documentos para"));
    Categorias1 =
        Item(mnuMudarCategoria, "Categorias1", QStringLiteral("Categoria [...]"), &TfrmConPagamentos::Categorias1Click);
    auto* selecionados = new QMenu(QStringLiteral("Mudar CATEGORIA dos Selecionados Para"), popGridClip);
    selecionados->setObjectName(QStringLiteral("mnuCategoriaSelecionados"));
    Categorias2 =
        Item(selecionados, "Categorias2", QStringLiteral("Categoria [...]"), &TfrmConPagamentos::Categorias2Click);
    auto* prioridades = new QMenu(QStringLiteral("Mudar PRIORIDADE dos Selecionados Para"), popGridClip);
    prioridades->setObjectName(QStringLiteral("mnuPrioridadeSelecionados"));
    const char* const nomes[] = {"Alta", "Média", "Baixa"};
    for (int p = 1; p <= 3; ++p) {
        QAction* a = Item(prioridades, "", QString::fromUtf8(nomes[p - 1]), [this, p] { MudarPrioridade(p); });
        a->setObjectName(QStringLiteral("mnuPrioridade%1").arg(p));
        mnuPrioridades << a;
    }
    QAction* depois = popGridClip->actions().value(popGridClip->actions().indexOf(mnuMudarCategoria->menuAction()) + 1);
    popGridClip->insertMenu(depois, selecionados);
    popGridClip->insertMenu(depois, prioridades);

    actAbrirNF->OnExecute = [this](TAction&) {
        if (Servicos().AbrirNota) Servicos().AbrirNota(ztQuery1.FieldByName(QStringLiteral("NOTA_ID")).AsInteger());
    };
    actAbrirNF->OnUpdate = [this](TAction& A) {
        A.SetEnabled(Servicos().AbrirNota && ztQuery1.Active() && !ztQuery1.IsEmpty() &&
                     !ztQuery1.FieldByName(QStringLiteral("NOTA_ID")).IsNull());
    };

    popImprimir = new QMenu(this);
    popImprimir->setObjectName(QStringLiteral("popImprimir"));
    relCP = Item(popImprimir, "relCP", QStringLiteral("Relatório Contas a Pagar"), &TfrmConPagamentos::relCPClick);
    relCPData = Item(popImprimir, "relCPData", QStringLiteral("Relatório Contas a Pagar p/ Data"),
                     &TfrmConPagamentos::relCPDataClick);
    tbImprimir->setMenu(popImprimir);
    tbImprimir->setPopupMode(QToolButton::InstantPopup);
}

void TfrmConPagamentos::FormCreate() {
    Tabela = QStringLiteral("contaspagar");
    ClasseDlgPropriedades = [] { return TForm::Create<TfrmDlgPropPagamento>(); };
    const int personalizacao = Config ? Config->GetCodCliente() : 0;
    CancelarTodos1->setVisible(personalizacao == 12);
    // Without the right every search of the user names one supplier.
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("CP_TODOS_FORN"))) {
        chkCliente->setChecked(true);
        chkCliente->setEnabled(false);
    }
    TfrmConTitulos::FormCreate();
    if (QFile::exists(ArquivoLayoutColunas(FArquivoColunas))) dbgResultados->LoadColumnsFromFile(FArquivoColunas);
    for (int i = 0; i < 5; ++i) mnuSituacoes[8 + i]->setText(Config ? Config->GetSituacao(i + 1) : QString());
    cboPrioridade->setCurrentIndex(0);
    if (personalizacao == 4) {
        BaixarTodos1->setVisible(false);
        BaixarTodos1->setEnabled(false);
    }
    chkPrioridadeClick();
    edtNotaFiscal->setVisible(chkNotaFiscal->isChecked());
}

void TfrmConPagamentos::btnPesquisarClick() {
    TfrmConTitulos::btnPesquisarClick();
    // Closed and opened again, the result reaches the grid as one change:
    // its header and scroll bars are laid out once a search, not twice.
    ztQuery1.DisableControls();
    const auto reabilitar = qScopeGuard([this] { ztQuery1.EnableControls(); });
    ztQuery1.Close();
    ztQuery1.Campos = CamposConsulta;
    ztQuery1.Tabelas = TabelasConsulta;
    ztQuery1.Ordem = QStringLiteral("cp.documento, cp.desdobramento");

    // Every condition binds its value; the company's is always there.
    QStringList condicoes{QStringLiteral("cp.acodempresa = :acodempresa")};
    QVariantMap valores{{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}};
    auto Condicao = [&](const QString& Texto, const QString& Nome, const QVariant& Valor) {
        condicoes << Texto;
        valores[Nome] = Valor;
    };
    auto Semelhante = [](const QString& T) { return T + QLatin1Char('%'); };
    const bool semelhantes = (PageControl1->currentWidget() == tbsSimples ? chkLikeSimples : chkLike)->isChecked();
    const int tipo = cboTipoDocumento->currentIndex();
    if (chkDocumento->isChecked() && tipo == tdNota) {
        // The note's number is an integer: compared as one, or by its leading digits.
        const QString numero = NumeroNota(edtDocAPesq->Text());
        if (!semelhantes)
            condicoes << (numero.isEmpty() ? QStringLiteral("n.documento is null")
                                           : QStringLiteral("n.documento = ") + QString::number(numero.toInt()));
        else if (!numero.isEmpty())
            Condicao(QStringLiteral("cast(n.documento as varchar(11)) like :doc_pesq"), QStringLiteral("doc_pesq"),
                     Semelhante(numero));
    } else if (chkDocumento->isChecked() && tipo >= 0) {
        const QString coluna = QString::fromLatin1(TiposDocumentoPagar[tipo].Coluna);
        const QString texto = edtDocAPesq->Text();
        if (!semelhantes)
            Condicao(coluna + QStringLiteral(" = :doc_pesq"), QStringLiteral("doc_pesq"), texto);
        else if (!texto.isEmpty())
            Condicao(coluna + QStringLiteral(" like :doc_pesq"), QStringLiteral("doc_pesq"), Semelhante(texto));
    }
    if (PageControl1->currentWidget() == tbsAvancada) {
        const QString coluna = cboTipoData->currentIndex() == 1   ? QStringLiteral("cp.data_pgto")
                               : cboTipoData->currentIndex() == 2 ? QStringLiteral("cp.data_emissao")
                                                                  : QStringLiteral("cp.data_vencto");
        CondicoesAvancadas(QStringLiteral("cp"), coluna, condicoes, valores);
        if (chkCliente->isChecked())
            Condicao(QStringLiteral("cp.fornecedor_id = :fornecedor_id"), QStringLiteral("fornecedor_id"),
                     int(edtClienteID->AsInteger()));
        if (chkPrioridade->isChecked())
            Condicao(QStringLiteral("cp.prioridade = :prioridade"), QStringLiteral("prioridade"),
                     QString::number(std::max(0, cboPrioridade->currentIndex()) + 1));
        if (chkNotaFiscal->isChecked() && !NumeroNota(edtNotaFiscal->Text()).isEmpty())
            Condicao(QStringLiteral("cast(n.documento as varchar(11)) like :documento_nf"),
                     QStringLiteral("documento_nf"), Semelhante(NumeroNota(edtNotaFiscal->Text())));
    }
    SetFiltroInformado(condicoes.size() > 1);
    ztQuery1.Condicoes.Clear();
    ztQuery1.Condicoes.Add(condicoes.join(QStringLiteral(" and ")));
    ztQuery1.MontarSQL();
    for (auto v = valores.cbegin(); v != valores.cend(); ++v) ztQuery1.ParamByName(v.key()).SetValue(v.value());
    ztQuery1.Open();
}

void TfrmConPagamentos::ztQuery1AfterOpen() {
    for (const TColunaGradePagar& c : ColunasGradePagar) {
        if (TField* f = ztQuery1.FindField(QString::fromLatin1(c.Campo))) {
            f->SetDisplayLabel(QString::fromUtf8(c.Titulo));
            if (*c.Formato) f->SetDisplayFormat(QString::fromLatin1(c.Formato));
        }
    }
    for (const char* oculto :
         {"ID", "PARENT_ID", "NOTA_ID", "STATUS", "PRIORIDADE", "JUROS", "MULTA", "DATA_VENCTO_REAL", "DiasAtraso"})
        if (TField* f = ztQuery1.FindField(QString::fromLatin1(oculto))) f->SetVisible(false);
}

void TfrmConPagamentos::ztQuery1CalcFields(TDataSet& DataSet) {
    TfrmConTitulos::ztQuery1CalcFields(DataSet);
    auto campo = [&](const char* Nome) -> TField& { return DataSet.FieldByName(QLatin1String(Nome)); };
    auto valor = [&](const char* Nome) { return campo(Nome).AsCurrency(); };
    const TField& vencto = campo("DATA_VENCTO");
    const TField& pgto = campo("DATA_PGTO");
    const double hoje = Date().Value();
    const double diaVencto = vencto.IsNull() ? 0 : DateOf(vencto.AsDateTime()).Value();
    // Days late: paid after the due date, or still unpaid past it.
    if (!vencto.IsNull() && !pgto.IsNull()) {
        const double dias = DateOf(pgto.AsDateTime()).Value() - diaVencto;
        if (dias > 0) campo("DiasAtraso").SetAsInteger(int(dias));
    } else if (!vencto.IsNull() && diaVencto < hoje) {
        campo("DiasAtraso").SetAsInteger(int(hoje - diaVencto));
    }
    campo("Vr_Juros").SetAsCurrency(valor("JUROS"));
    campo("Vr_Multa").SetAsCurrency(valor("MULTA"));
    const QString status = campo("STATUS").AsString();
    const Currency devido =
        valor("VALOR_NOMINAL") + valor("JUROS") + valor("MULTA") - valor("DESCONTO") - valor("VR_ABATIMENTO");
    campo("Vr_EmAberto")
        .SetAsCurrency(status == QLatin1String("A")                                   ? devido
                       : status == QLatin1String("B") || status == QLatin1String("C") ? Currency()
                                                                                      : devido - valor("VALOR_PAGO"));
    const QString prioridade = campo("PRIORIDADE").AsString();
    campo("APRIORIDADE")
        .SetAsString(prioridade == QLatin1String("1")   ? QStringLiteral("Alta")
                     : prioridade == QLatin1String("2") ? QString::fromUtf8("Média")
                                                        : QStringLiteral("Baixa"));
}

// The stored interest and fine as the grid shows them, the open amount by the
// same rule as ztQuery1CalcFields.
QString TfrmConPagamentos::LinhasDosTotais(const QString& Resultado, QVariantMap&) const {
    return QStringLiteral(
               "select r.valor_nominal, r.juros vr_juros, r.multa vr_multa, r.desconto, r.vr_abatimento, "
               "r.valor_pago, ") +
           ExpressaoEmAbertoPagar(QStringLiteral("r")) + QStringLiteral(" vr_emaberto from ") + Resultado;
}

void TfrmConPagamentos::dbgResultadosTitleClick(const QString& Campo) {
    if (!ztQuery1.Active() || ztQuery1.IsEmpty()) return;
    const QString c = Campo.toLower();
    static const std::pair<const char*, const char*> expressoes[] = {
        {"documento_nf", "n.documento"},  {"documento", "cp.documento"}, {"nome", "f.arazaosocial"},
        {"afantasia", "f.afantasia"},     {"astatus", "cp.status"},      {"status", "cp.status"},
        {"categoria", "ct.adescricao"},   {"desc_conta", "cnt.nome"},    {"aprioridade", "cp.prioridade"},
        {"prioridade", "cp.prioridade"},  {"vr_juros", "cp.juros"},      {"vr_multa", "cp.multa"},
        {"diasatraso", "cp.data_vencto"},
    };
    QString expressao;
    for (const auto& [campo, e] : expressoes)
        if (c == QLatin1String(campo)) expressao = QString::fromLatin1(e);
    if (c == QLatin1String("vr_emaberto")) expressao = ExpressaoEmAbertoPagar();
    // Any other column of the payables, by its own name (it comes from the grid, checked).
    if (expressao.isEmpty()) {
        if (!ztQuery1.FindField(c) || ztQuery1.FieldByName(c).FieldKind() != fkData) return;
        expressao = QStringLiteral("cp.") + c;
    }
    AlternarOrdem(expressao);
    TfrmConTitulos::dbgResultadosTitleClick(Campo);
}

void TfrmConPagamentos::cboStatusChange() {
    // Settled titles, alone or with the open ones, are looked for by payment date.
    const int s = cboStatus->currentIndex();
    cboTipoData->setCurrentIndex(s == 1 || s == 3 ? 1 : 0);
}

void TfrmConPagamentos::chkPrioridadeClick() { cboPrioridade->setVisible(chkPrioridade->isChecked()); }

void TfrmConPagamentos::SalvarPerfilConsulta(QVariantMap& Perfil) {
    TfrmConTitulos::SalvarPerfilConsulta(Perfil);
    Perfil[QStringLiteral("CON_PRIORIDADE")] = chkPrioridade->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
}

void TfrmConPagamentos::CarregarPerfil(const QVariant& Id) {
    TfrmConTitulos::CarregarPerfil(Id);
    if (qryPerfis.Active() && qryPerfis.FieldByName(QStringLiteral("ID")).Value() == Id)
        chkPrioridade->setChecked(qryPerfis.FieldByName(QStringLiteral("CON_PRIORIDADE")).AsString() ==
                                  QLatin1String("T"));
}

void TfrmConPagamentos::edtClienteIDExit() {
    QString nome;
    if (!edtClienteID->IsEmpty()) TFornecedores::ObterRazaoSocial(int(edtClienteID->AsInteger()), nome);
    edtNomeCliente->SetText(nome);
}

void TfrmConPagamentos::spdFindClienteClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    edtClienteID->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtClienteIDExit();
}

void TfrmConPagamentos::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmConTitulos::FormKeyDown(Key, Shift);
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtClienteID) spdFindClienteClick();
}

void TfrmConPagamentos::dbgResultadosDblClick() { AbrirTituloDaLinha(QStringLiteral("P")); }

void TfrmConPagamentos::hypAlterarClick() {
    TfrmConTitulos::hypAlterarClick();
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("ALTERAR_CP")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TfrmDlgPropTitulo::AlterarTitulo<TfrmDlgPropPagamento>(ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger(),
                                                           QStringLiteral("P"));
    AtualizarConsulta();
}

void TfrmConPagamentos::mnuExportarClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("EXPPAGAMENTOS")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TfrmConTitulos::mnuExportarClick();
}

bool TfrmConPagamentos::ResultadoVazio() {
    if (ztQuery1.Active() && !ztQuery1.IsEmpty()) return false;
    MostrarAviso(QString::fromUtf8("Nenhum item foi encontrado para executar esta operação!"));
    return true;
}

void TfrmConPagamentos::mnuOkClick(int Posicao) {
    if (ResultadoVazio()) return;
    MudarSituacao(QString(CodigosSituacao[Posicao]));
}

void TfrmConPagamentos::Categorias1Click() {
    if (ResultadoVazio()) return;
    QVariant categoria;
    if (!TfrmDlgMudaCategoria::Escolher(categoria) || categoria.isNull()) return;
    if (!ExecutarSobreResultado({TCampoTitulos::Categoria, categoria}))
        return;
    AtualizarConsulta();
    MostrarInformacao(QString::fromUtf8("Operação realizada com Sucesso!"));
}

void TfrmConPagamentos::Categorias2Click() {
    QVariant categoria;
    if (!TfrmDlgMudaCategoria::Escolher(categoria) || categoria.isNull()) return;
    AtualizarMarcados({TCampoTitulos::Categoria, categoria});
    MostrarInformacao(QString::fromUtf8("Operação realizada com Sucesso!"));
}

void TfrmConPagamentos::MudarPrioridade(int Prioridade) {
    AtualizarMarcados({TCampoTitulos::Prioridade, Prioridade});
    MostrarInformacao(QString::fromUtf8("Operação realizada com Sucesso!"));
}

void TfrmConPagamentos::BaixarTodos1Click() {
    ExigirDireitoNomeado(QStringLiteral("BAIXAPAGAMENTOS"), &TPermissoes::PodeAcessar);
    if (ResultadoVazio()) return;
    QVariant conta;
    QString observacao, obsAdicional, situacao;
    TDateTime dataBaixa;
    {
        TFormPtr<TfrmDlgParamBaixaAutomatica> dialogo(TForm::Create<TfrmDlgParamBaixaAutomatica>());
        dialogo->SetConta(Config ? Config->GetBxContaId() : QVariant());
        dialogo->edtObservacoes->clear();
        dialogo->edtDataBaixa->SetAsDateTime(Date());
        dialogo->cboSituacoes->setCurrentIndex(0);
        // Every title is paid at its face value: no total, discount or partial payment here.
        dialogo->ExibirValores(false, false);
        dialogo->ExibirParcial(false);
        for (QWidget* w :
             {static_cast<QWidget*>(dialogo->edtValorTotal), static_cast<QWidget*>(dialogo->lblValorTotal)})
            w->hide();
        if (dialogo->ShowModal() != mrOk) return;
        conta = dialogo->Conta();
        observacao = dialogo->edtObservacoes->Text();
        obsAdicional = dialogo->memObsAdicional->toPlainText();
        dataBaixa = DateOf(dialogo->edtDataBaixa->AsDateTime());
        situacao = QString(CodigosSituacao[std::max(0, dialogo->cboSituacoes->currentIndex())]);
    }
    TBaixaTodosPagamentos::Baixar(ztQuery1, {conta, observacao, obsAdicional, dataBaixa, situacao});
    MostrarInformacao(QString::fromUtf8("Operação de baixa realizada com sucesso"));
    AtualizarConsulta();
}

void TfrmConPagamentos::CancelarTodos1Click() {
    ExigirDireitoNomeado(QStringLiteral("CADPAGAMENTOS"), &TPermissoes::PodeAlterar);
    if (MessageBox(QString::fromUtf8("Os titulos selecionados que não estejam em aberto, \rserão desconsiderados nesta "
                                     "operação. \rTem certeza que deseja cancelar todos os titulos selecionados?"),
                   QStringLiteral("Cancelamento de titulos"), MB_YESNO | MB_ICONQUESTION) != IDYES ||
        !ztQuery1.Active() || ztQuery1.IsEmpty())
        return;
    QString observacao;
    {
        TFormPtr<TfrmDlgParamBaixaAutomatica> dialogo(TForm::Create<TfrmDlgParamBaixaAutomatica>());
        dialogo->SetCaption(QString::fromUtf8("Cancelamento de Títulos"));
        dialogo->SetConta(Config ? Config->GetBxContaId() : QVariant());
        dialogo->edtObservacoes->clear();
        dialogo->ExibirValores(false, false);
        dialogo->ExibirParcial(false);
        // Only the observation is asked; the other editors go with their labels.
        const QList<QWidget*> ocultos{dialogo->dlcbContas, dialogo->edtDataBaixa, dialogo->cboSituacoes,
                                      dialogo->memObsAdicional, dialogo->edtValorTotal};
        for (QLabel* l : dialogo->findChildren<QLabel*>())
            if (ocultos.contains(l->buddy())) l->hide();
        for (QWidget* w : ocultos) w->hide();
        dialogo->lblValorTotal->hide();
        if (dialogo->ShowModal() == mrOk) observacao = dialogo->edtObservacoes->Text();
    }
    TBaixaTodosPagamentos::Cancelar(IdsMarcados(), observacao);
    AtualizarConsulta();
    MostrarInformacao(QString::fromUtf8("Operação realizada com Sucesso!"));
}

void TfrmConPagamentos::relCPClick() {
    TqrContasAPagar::Imprimir(PeriodoInicio(), PeriodoFim(),
                              TCriteriosTitulos::DaConsulta(ztQuery1, QStringLiteral("cp")), GetOrdem(),
                              chkStatus->isChecked() && cboStatus->currentIndex() == 3);
}

void TfrmConPagamentos::relCPDataClick() {
    TqrContasAPagarVencto::Imprimir(PeriodoInicio(), PeriodoFim(),
                                    TCriteriosTitulos::DaConsulta(ztQuery1, QStringLiteral("cp")), GetOrdem());
}
