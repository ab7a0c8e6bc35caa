#include "fmConVendedores.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmCadVendedores.h>
#include <fmDlgPesquisaCidades.h>
#include <repListagemConAvan.h>
#include <uAppCore.h>
#include <uConsultaFornecedores.h>
#include <uUtilidadesImpressao.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QTabWidget>

namespace fmConVendedores_impl {

const QString ArquivoColunasVendedores = QStringLiteral("ConVendedores.col");

const struct {
    const char* Campo;
    const char* Titulo;  // UTF-8
} ColunasResultado[] = {
    {"ACODVENDEDOR", "Código"}, {"ANOME", "Nome"},    {"AAPELIDO", "Nome Fantasia/Apelido"},
    {"DATA_NASC", "Nascimento"}, {"ATIPO_VENDEDOR", "Tipo"}, {"ABAIRRO", "Bairro"},
    {"AFONE", "Fone"},
};

}  // namespace fmConVendedores_impl

using namespace fmConVendedores_impl;

TfrmConVendedores::TfrmConVendedores(QWidget* Owner) : TfrmConGenerica(Owner) { CriarComponentes(); }

TfrmConVendedores::~TfrmConVendedores() {
    Guard([this] { dbgResultados->SaveColumnsToFile(ArquivoColunasVendedores); });
}

void TfrmConVendedores::CriarComponentes() {
    setObjectName(QStringLiteral("frmConVendedores"));
    SetCaption(QStringLiteral("Consulta de Vendedores"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Apelido")});
    cboCampo->setCurrentIndex(TFiltroConVendedores::PorNome);
    InstalarFiltro(edtProcura, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    chkLike->setChecked(true);
    dbgResultados->setToolTip(
        QStringLiteral("Dê um duplo-clique no vendedor ou corretor para acessar o cadastro"));
    for (const auto& c : ColunasResultado) {
        TColumn& coluna = dbgResultados->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.Title().SetAlignment(Qt::AlignCenter);
    }
    CriarFiltros();
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) { Guard([&] { dbgResultadosTitleClick(Coluna); }); };
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { dbgResultadosDblClick(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
    actImprimir->SetEnabled(true);
    cdsDados.AfterOpen = [this](TDataSet&) { cdsDadosAfterOpen(); };
}

void TfrmConVendedores::CriarFiltros() {
    auto* grade = new QGridLayout(tbsAvancada);
    const auto caixa = [this](const char* Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, tbsAvancada);
        c->setObjectName(QString::fromLatin1(Nome));
        return c;
    };
    chkTipo = caixa("chkTipo", QStringLiteral("Tipo"));
    cboTipo = new QComboBox(tbsAvancada);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QStringLiteral("Vendedor"), QStringLiteral("Corretor")});
    chkBairro = caixa("chkBairro", QStringLiteral("Bairro"));
    edtDescBairro = new TztEdit(tbsAvancada, QStringLiteral("edtDescBairro"));
    edtDescBairro->setFixedWidth(240);
    InstalarFiltro(edtDescBairro, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    spdFindBairro = new TSpeedButton(tbsAvancada, QStringLiteral("spdFindBairro"));
    chkAniversario = caixa("chkAniversario", QStringLiteral("Aniversário"));
    edtDia = new TztEdit(tbsAvancada, QStringLiteral("edtDia"));
    edtDia->SetEditStyle(esInteger);
    edtDia->setFixedWidth(40);
    edtDia->SetText(QStringLiteral("0"));
    cboMes = new QComboBox(tbsAvancada);
    cboMes->setObjectName(QStringLiteral("cboMes"));
    cboMes->addItems({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                      QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"),
                      QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
                      QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro")});
    grade->addWidget(chkTipo, 0, 0);
    grade->addWidget(cboTipo, 0, 1, 1, 2);
    grade->addWidget(chkBairro, 1, 0);
    grade->addWidget(edtDescBairro, 1, 1, 1, 2);
    grade->addWidget(spdFindBairro, 1, 3);
    grade->addWidget(chkAniversario, 2, 0);
    grade->addWidget(edtDia, 2, 1);
    grade->addWidget(cboMes, 2, 2);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(3, 1);
    Ligar(chkTipo, &QCheckBox::toggled, this, [this] { chkTipoClick(); });
    Ligar(chkBairro, &QCheckBox::toggled, this, [this] { chkBairroClick(); });
    Ligar(chkAniversario, &QCheckBox::toggled, this, [this] { chkAniversarioClick(); });
    Ligar(spdFindBairro, &QToolButton::clicked, this, [this] { spdFindBairroClick(); });
    chkTipoClick();
    chkBairroClick();
    chkAniversarioClick();
}

void TfrmConVendedores::FormCreate() {
    TfrmConGenerica::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFindBairro->SetGlyph(glifo);
    for (TztIBQuery* q : {&qry_Pesquisa, &qry_Count}) q->Tabelas = QStringLiteral("vendedores v");
    qry_Pesquisa.Campos = QStringLiteral("*");
    qry_Count.Campos = QStringLiteral("count(*) as qtd");
    // An empty list with the result's columns until the first search.
    FCriterios.Condicao(QStringLiteral("acodvendedor is null"));
    Reabrir();
    FCriterios = {};
    PageControl1->setCurrentWidget(tbsSimples);
    edtProcura->SetText(QString());
    if (QFile::exists(ArquivoLayoutColunas(ArquivoColunasVendedores))) dbgResultados->LoadColumnsFromFile(ArquivoColunasVendedores);
}

void TfrmConVendedores::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtDescBairro) {
        Key = 0;
        Guard([this] { spdFindBairroClick(); });
        return;
    }
    TfrmConGenerica::FormKeyDown(Key, Shift);
}

TFiltroConVendedores TfrmConVendedores::Filtro() const {
    TFiltroConVendedores f;
    f.Avancada = PageControl1->currentWidget() == tbsAvancada;
    f.Campo = cboCampo->currentIndex();
    f.Procura = edtProcura->Text();
    f.Semelhantes = chkLike->isChecked();
    f.NoResultado = chkOnResults->isChecked();
    f.Tipo = chkTipo->isChecked();
    f.IndiceTipo = cboTipo->currentIndex();
    f.Bairro = chkBairro->isChecked();
    f.TextoBairro = edtDescBairro->Text();
    f.Aniversario = chkAniversario->isChecked();
    f.Dia = int(edtDia->AsInteger());
    f.Mes = cboMes->currentIndex() + 1;
    return f;
}

void TfrmConVendedores::btnPesquisarClick() {
    MontarCriteriosConVendedores(Filtro(), FCriterios);
    Reabrir();
}

void TfrmConVendedores::Reabrir() {
    ReabrirComCriterios([this](TztIBQuery& Q) { AplicarCriteriosConFornecedores(Q, FCriterios); });
}

void TfrmConVendedores::cdsDadosAfterOpen() {
    if (TField* codigo = cdsDados.FindField(QStringLiteral("ACODVENDEDOR"))) {
        codigo->SetDisplayLabel(QStringLiteral("Código"));
        codigo->SetDisplayFormat(QStringLiteral("000"));
    }
    const std::pair<const char*, const char*> rotulos[] = {{"ANOME", "Nome"},        {"AAPELIDO", "Apelido"},
                                                           {"DATA_NASC", "Data Nasc"}, {"ATIPO_VENDEDOR", "Tipo"},
                                                           {"ABAIRRO", "Bairro"},     {"AFONE", "Fone"}};
    for (const auto& [campo, rotulo] : rotulos)
        if (TField* f = cdsDados.FindField(QLatin1String(campo))) f->SetDisplayLabel(QLatin1String(rotulo));
    if (!chkContarRegistros->isChecked()) return;
    qry_Count.Close();
    qry_Count.Condicoes.Clear();
    AplicarCriteriosConFornecedores(qry_Count, FCriterios);
    qry_Count.Open();
}

void TfrmConVendedores::chkTipoClick() { cboTipo->setVisible(chkTipo->isChecked()); }

void TfrmConVendedores::chkBairroClick() {
    edtDescBairro->setVisible(chkBairro->isChecked());
    spdFindBairro->setVisible(chkBairro->isChecked());
}

void TfrmConVendedores::chkAniversarioClick() {
    edtDia->setVisible(chkAniversario->isChecked());
    cboMes->setVisible(chkAniversario->isChecked());
}

void TfrmConVendedores::dbgResultadosTitleClick(TColumn& Coluna) {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    OrdemAtual = OrdemTituloConVendedores(Coluna.FieldName(), OrdemAtual);
    Reabrir();
}

void TfrmConVendedores::dbgResultadosDblClick() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    TfrmCadVendedores::Exibir(cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).Value());
}

void TfrmConVendedores::spdFindBairroClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaBairro::Pesquisar(dados)) return;
    edtDescBairro->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConVendedores::actImprimirExecute() {
    if (!cdsDados.Active()) return;
    cdsDados.Last();
    cdsDados.First();
    QString titulo = QStringLiteral("Lista de Vendedores");
    if (!PedirTexto(QStringLiteral("Listagem de Vendedores"), QStringLiteral("Título do Relatório:"), titulo)) return;
    TqrListagemConAvan listagem(*dbgResultados, titulo);
    ExibirRelatorio(listagem);
}
