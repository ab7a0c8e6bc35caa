#include "fmDlgInicializarEstoqueSetor.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <dmEmpresas.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgInicializarEstoqueSetor_impl {

const QColor Branco(Qt::white);
const QColor Prata(0xC0, 0xC0, 0xC0);
// The other goods' grid's share of the window, given back when it is hidden.
constexpr int AlturaGradeOutras = 170;

QString Quantidade(double Valor) { return FormatFloat(QStringLiteral("###,###,##0.###"), Valor); }

void Pintar(QWidget* W, const QColor& Cor) {
    QPalette p = W->palette();
    p.setColor(QPalette::Base, Cor);
    W->setPalette(p);
}

}  // namespace fmDlgInicializarEstoqueSetor_impl

using namespace fmDlgInicializarEstoqueSetor_impl;

TfrmDlgInicializarEstoqueSetor::TfrmDlgInicializarEstoqueSetor(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), qryEstoque(this), dspEstoque(qryEstoque, this), cdsEstoque(this),
      cdsEstoqueOutras(this), dsEstoque(this), dsEstoqueOutras(this), FProdutos(nullptr, false, 0) {
    if (Connection) {
        qryEstoque.SetDatabase(&Connection->Database1);
        qryEstoque.SetTransaction(&Connection->IBTransaction1);
    }
    qryEstoque.SQL().SetText(
        QStringLiteral("select i.* from sp_get_info_ini_estoque(:acodproduto, :acodempresa) i order by i.id"));
    cdsEstoque.SetProvider(&dspEstoque);
    dsEstoque.SetDataSet(&cdsEstoque);
    dsEstoqueOutras.SetDataSet(&cdsEstoqueOutras);
    PrepararVisao(cdsEstoque, true);
    PrepararVisao(cdsEstoqueOutras, false);
    CriarComponentes();
}

TfrmDlgInicializarEstoqueSetor::~TfrmDlgInicializarEstoqueSetor() = default;

void TfrmDlgInicializarEstoqueSetor::CriarGrade(TDBGrid*& Grade, const char* Nome, TDataSource& Fonte) {
    Grade = new TDBGrid(Corpo(), QString::fromLatin1(Nome));
    Grade->SetDataSource(&Fonte);
    Grade->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"ID", "Cód. Setor", 70},
                   {"NOME", "Nome", 220},
                   {"DT_INI", "Data da Inicialização", 140},
                   {"QTDE_INI", "Nova Qtde", 110}};
    for (const auto& c : colunas) {
        TColumn& coluna = Grade->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(qstrcmp(c.Campo, "QTDE_INI") != 0);
    }
    TDBGrid* g = Grade;
    g->OnGetCellStyle = [g](int, TColumn& Column, TCellStyle& Style) {
        if (Column.FieldName() != QLatin1String("QTDE_INI") || !g->DataSet()) return;
        Style.Background = g->DataSet()->FieldByName(QStringLiteral("DT_INI")).IsNull() ? Branco : Prata;
    };
}

void TfrmDlgInicializarEstoqueSetor::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgInicializarEstoqueSetor"));
    SetCaption(QStringLiteral("Inicializar estoque por setor"));
    SetClientSize(640, 560);
    SetKeyPreview(true);

    auto novoCampo = [this](const char* Nome) {
        auto* e = new TztEdit(Corpo(), QString::fromLatin1(Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    edtIdentProduto = new TztEdit(Corpo(), QStringLiteral("edtIdentProduto"));
    spdFindProduto = new QToolButton(Corpo());
    spdFindProduto->setObjectName(QStringLiteral("spdFindProduto"));
    spdFindProduto->setFocusPolicy(Qt::NoFocus);
    edtCodigo = novoCampo("edtCodigo");
    edtDescricao = novoCampo("edtDescricao");
    edtCodBarras = novoCampo("edtCodBarras");
    edtReferencia = novoCampo("edtReferencia");
    edtEstoqAtual = novoCampo("edtEstoqAtual");
    edtEstoqReserv = novoCampo("edtEstoqReserv");
    edtEstoqBloq = novoCampo("edtEstoqBloq");
    edtEstoqTotal = novoCampo("edtEstoqTotal");
    for (TztEdit* e : {edtEstoqAtual, edtEstoqReserv, edtEstoqBloq, edtEstoqTotal}) e->SetAlignment(taRightJustify);

    auto* produto = new QGroupBox(QStringLiteral("Produto"), Corpo());
    auto* g = new QGridLayout(produto);
    auto* ident = new QHBoxLayout;
    ident->addWidget(edtIdentProduto);
    ident->addWidget(spdFindProduto);
    g->addWidget(new QLabel(QStringLiteral("Identificação:"), produto), 0, 0);
    g->addLayout(ident, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Código:"), produto), 0, 2);
    g->addWidget(edtCodigo, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Descrição:"), produto), 1, 0);
    g->addWidget(edtDescricao, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cód. Barras:"), produto), 2, 0);
    g->addWidget(edtCodBarras, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Referência:"), produto), 2, 2);
    g->addWidget(edtReferencia, 2, 3);
    auto* estoque = new QHBoxLayout;
    const std::pair<const char*, TztEdit*> quantidades[] = {
        {"Atual:", edtEstoqAtual}, {"Reservado:", edtEstoqReserv}, {"Bloqueado:", edtEstoqBloq}, {"Total:", edtEstoqTotal}};
    for (const auto& [rotulo, edit] : quantidades) {
        estoque->addWidget(new QLabel(QString::fromUtf8(rotulo), produto));
        estoque->addWidget(edit);
    }
    g->addLayout(estoque, 3, 0, 1, 4);

    rbSetoresMercadorias = new QRadioButton(QStringLiteral("Mercadorias"), Corpo());
    rbSetoresMercadorias->setObjectName(QStringLiteral("rbSetoresMercadorias"));
    rbSetorOutrasMercadorias = new QRadioButton(QStringLiteral("Outras mercadorias"), Corpo());
    rbSetorOutrasMercadorias->setObjectName(QStringLiteral("rbSetorOutrasMercadorias"));
    rbSetoresMercadorias->setChecked(true);
    CriarGrade(dbgEstoque, "dbgEstoque", dsEstoque);
    CriarGrade(dbgEstoqueOutras, "dbgEstoqueOutras", dsEstoqueOutras);
    lblSetoresInicializados = new QLabel(QStringLiteral("* Setores já inicializados, serão descartados"), Corpo());
    lblSetoresInicializados->setObjectName(QStringLiteral("lblSetoresInicializados"));

    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);
    v->addWidget(produto);
    v->addWidget(rbSetoresMercadorias);
    v->addWidget(dbgEstoque, 1);
    v->addWidget(rbSetorOutrasMercadorias);
    v->addWidget(dbgEstoqueOutras, 1);
    v->addWidget(lblSetoresInicializados);

    btnOk->SetModalResult(mrNone);
    btnAjuda->SetCaption(QStringLiteral("&Auditoria"));
    setTabOrder(edtIdentProduto, dbgEstoque);
    setTabOrder(dbgEstoque, dbgEstoqueOutras);
    Ligar(edtIdentProduto, &TztCustomEdit::Exit, this, &TfrmDlgInicializarEstoqueSetor::IdentificarProduto);
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmDlgInicializarEstoqueSetor::spdFindProdutoClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgInicializarEstoqueSetor::btnOkClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgInicializarEstoqueSetor::btnAjudaClick);
    Ligar(rbSetoresMercadorias, &QRadioButton::toggled, this, &TfrmDlgInicializarEstoqueSetor::rbSetoresClick);
}

// Both views refuse new rows, negative quantities and changes to a sector
// already initialised; each shows only its group.
void TfrmDlgInicializarEstoqueSetor::PrepararVisao(TClientDataSet& Visao, bool DoGrupoMercadorias) {
    Visao.OnFilterRecord = [DoGrupoMercadorias](TDataSet& D, bool& Accept) {
        const int setor = D.FieldByName(QStringLiteral("ID")).AsInteger();
        Accept = DoGrupoMercadorias ? setor < SetorLimite : setor > SetorLimite;
    };
    Visao.SetFiltered(true);
    Visao.BeforeInsert = [](TDataSet&) { Abort(); };
    Visao.BeforePost = [](TDataSet& D) {
        if (!D.FieldByName(QStringLiteral("DT_INI")).IsNull())
            throw uAppCore::EValidationError(
                QStringLiteral("Não é permitido alterar o estoque inicial de um setor já inicializado"));
    };
    Visao.AfterOpen = [](TDataSet& D) {
        TField& id = D.FieldByName(QStringLiteral("ID"));
        id.SetDisplayLabel(QStringLiteral("Cód. Setor"));
        D.FieldByName(QStringLiteral("NOME")).SetDisplayLabel(QStringLiteral("Nome"));
        TField& data = D.FieldByName(QStringLiteral("DT_INI"));
        data.SetDisplayLabel(QStringLiteral("Data da Inicialização"));
        data.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        TField& qtde = D.FieldByName(QStringLiteral("QTDE_INI"));
        qtde.SetDisplayLabel(QStringLiteral("Nova Qtde"));
        qtde.SetDisplayFormat(QStringLiteral("###,###,##0.###"));
        qtde.OnValidate = [](TField& Campo) {
            // Within 0,0001 of zero counts as zero: a typed -0,00005 passes.
            if (!Campo.IsNull() && Campo.AsFloat() < -0.0001)
                throw uAppCore::EValidationError(
                    Format(QStringLiteral("Não são permitidos números negativos neste campo: (%s)"),
                           {Campo.DisplayLabel()}));
        };
    };
}

void TfrmDlgInicializarEstoqueSetor::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindProduto->setIcon(imagem);
    if (Config) TConfig::ConfigurarEditCodProduto(*edtIdentProduto);
    // Without packing slips the other goods' sectors are never handled.
    if (!Config || !Config->GetPermiteEmissaoRomaneio()) {
        rbSetoresMercadorias->hide();
        rbSetorOutrasMercadorias->hide();
        dbgEstoqueOutras->hide();
        SetClientSize(640, 560 - AlturaGradeOutras - 20);
    }
    rbSetoresClick();
    Limpar();
}

void TfrmDlgInicializarEstoqueSetor::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtIdentProduto) {
        Key = 0;
        spdFindProdutoClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

bool TfrmDlgInicializarEstoqueSetor::Mercadorias() const { return rbSetoresMercadorias->isChecked(); }

void TfrmDlgInicializarEstoqueSetor::rbSetoresClick() {
    const bool mercadorias = Mercadorias();
    dbgEstoque->setEnabled(mercadorias);
    dbgEstoqueOutras->setEnabled(!mercadorias);
    Pintar(dbgEstoque, mercadorias ? Branco : Prata);
    Pintar(dbgEstoqueOutras, mercadorias ? Prata : Branco);
}

void TfrmDlgInicializarEstoqueSetor::FecharSetores() {
    cdsEstoqueOutras.Close();
    cdsEstoque.Close();
    qryEstoque.Close();
}

void TfrmDlgInicializarEstoqueSetor::AbrirSetores(const QString& CodProduto) {
    FecharSetores();
    qryEstoque.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    qryEstoque.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    cdsEstoque.Open();
    cdsEstoqueOutras.CloneCursor(cdsEstoque, false, true);
}

void TfrmDlgInicializarEstoqueSetor::LimparProduto(const QString& Descricao) {
    FProdutoCarregado = false;
    edtDescricao->SetText(Descricao);
    for (TztEdit* e : {edtCodigo, edtCodBarras, edtReferencia, edtEstoqAtual, edtEstoqReserv, edtEstoqBloq,
                       edtEstoqTotal})
        e->SetText(QString());
    btnOk->setEnabled(false);
    FecharSetores();
}

void TfrmDlgInicializarEstoqueSetor::Limpar() {
    edtIdentProduto->SetText(QString());
    LimparProduto(QString());
    btnAjuda->setEnabled(false);
}

bool TfrmDlgInicializarEstoqueSetor::LocalizarIdentificacao(const QString& Texto) {
    bool achou = Config && Config->GetReferenciaOuCodigo() && FProdutos.LocalizarPorReferencia(Texto);
    if (!achou && GetLocalConfig().GetUsarCodBarras()) achou = FProdutos.LocalizarPorCodBarras(Texto);
    return achou || FProdutos.FindByKey(Texto);
}

void TfrmDlgInicializarEstoqueSetor::IdentificarProduto() {
    btnAjuda->setEnabled(false);
    const QString texto = edtIdentProduto->Text().trimmed();
    if (texto.isEmpty()) {
        LimparProduto(QString());
        return;
    }
    if (!LocalizarIdentificacao(texto)) {
        LimparProduto(QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
        return;
    }
    FProdutoCarregado = true;
    btnAjuda->setEnabled(true);
    edtCodigo->SetText(FProdutos.GetCodProduto());
    edtDescricao->SetText(FProdutos.GetDescricao());
    edtCodBarras->SetText(FProdutos.GetCodBarras());
    edtReferencia->SetText(FProdutos.GetReferencia());
    edtEstoqAtual->SetText(Quantidade(FProdutos.GetEstoqueAtual()));
    edtEstoqReserv->SetText(Quantidade(FProdutos.GetEstoqueReservado()));
    edtEstoqBloq->SetText(Quantidade(FProdutos.GetEstoqueBloqueado()));
    edtEstoqTotal->SetText(Quantidade(FProdutos.GetEstoqueTotal()));
    AbrirSetores(FProdutos.GetCodProduto());
    btnOk->setEnabled(!cdsEstoque.IsEmpty() || !cdsEstoqueOutras.IsEmpty());
}

void TfrmDlgInicializarEstoqueSetor::spdFindProdutoClick() {
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(10);
    if (!dados) return;
    edtIdentProduto->SetText(dados->GetString(QStringLiteral("ident")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
    edtCodBarras->SetText(dados->GetString(QStringLiteral("codigo_barras")));
    edtReferencia->SetText(dados->GetString(QStringLiteral("referencia")));
    IdentificarProduto();
}

void TfrmDlgInicializarEstoqueSetor::InicializarEstoque() {
    cdsEstoque.CheckBrowseMode();
    cdsEstoqueOutras.CheckBrowseMode();
    // Without an undo log a rolled-back run can never be taken for committed
    // (see the project's notes on transactions); nowait fails at once on a
    // sector another station holds.
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("concurrency\r\nnowait\r\nno_auto_undo"));
    GravarEmTransacao(*sessao, [&] {
        TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
        if (!produtos.FindByKey(edtCodigo->Text().trimmed()))
            throw uAppCore::EValidationError(QStringLiteral("Produto não encontrado"));
        TClientDataSet& visao = Mercadorias() ? cdsEstoque : cdsEstoqueOutras;
        const TDateTime agora = Now();
        visao.DisableControls();
        auto reativar = qScopeGuard([&visao] { visao.EnableControls(); });
        for (visao.First(); !visao.Eof(); visao.Next()) {
            if (!visao.FieldByName(QStringLiteral("DT_INI")).IsNull()) continue;
            TField& qtde = visao.FieldByName(QStringLiteral("QTDE_INI"));
            if (qtde.IsNull()) continue;
            produtos.InicializarEstoqueNoSetor(visao.FieldByName(QStringLiteral("ID")).AsInteger(), agora,
                                               qtde.AsFloat());
        }
    });
}

void TfrmDlgInicializarEstoqueSetor::btnOkClick() {
    const QString grupoDescartado = Mercadorias() ? QStringLiteral("Outras Mercadorias") : QStringLiteral("Mercadorias");
    if (MessageBox(Format(QStringLiteral("Atenção! Qualquer alteração feita no grupo de setores %s será descartado. "
                                         "Confirma a inicialização do estoque por setor do produto %s?"),
                          {grupoDescartado, edtIdentProduto->Text()}),
                   QStringLiteral("Inicialização do estoque por setor"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    {
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde enquanto a inicialização do estoque é concluída"));
        auto fechar = qScopeGuard([status] { FecharStatus(status); });
        InicializarEstoque();
    }
    MostrarInformacao(QStringLiteral("Operação realizada com sucesso"));
    Limpar();
    edtIdentProduto->setFocus();
}

void TfrmDlgInicializarEstoqueSetor::btnAjudaClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("AUDITORIA_MOVIM"))) {
        MostrarAviso(QStringLiteral("Você não tem permissão de acesso a esta opção"));
        return;
    }
    if (!FProdutoCarregado)
        throw uAppCore::EValidationError(
            QStringLiteral("Erro: O produto não informado e/ou é inválido. Verifique e tente novamente"));
    if (TAberturasProdutos::AuditoriaDesdeImplantacao)
        TAberturasProdutos::AuditoriaDesdeImplantacao(edtCodigo->Text().trimmed());
}

void TfrmDlgInicializarEstoqueSetor::Abrir(const QString& Produto) {
    TFormPtr<TfrmDlgInicializarEstoqueSetor> f(TForm::Create<TfrmDlgInicializarEstoqueSetor>());
    if (!Produto.trimmed().isEmpty()) {
        f->edtIdentProduto->SetText(Produto);
        f->IdentificarProduto();
    }
    f->ShowModal();
}
