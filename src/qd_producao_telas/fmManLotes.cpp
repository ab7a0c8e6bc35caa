#include "fmManLotes.h"

#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <uPesquisaPedidos.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QDate>
#include <QRegularExpression>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmManLotes_impl {

const QString ProgramaLotes = QStringLiteral("CTRL_LOT_SRL");

// dd/mm/aaaa typed, or invalid when empty; EValidationError "Data inválida" otherwise.
QVariant LerData(TztEdit& Edit) {
    const QString texto = Edit.Text().trimmed();
    if (!texto.contains(QRegularExpression(QStringLiteral("[0-9]")))) return {};
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        Edit.setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Data inválida"));
    }
    return double(QDate(1899, 12, 30).daysTo(d));
}

QString TextoData(const QVariant& V) {
    return V.isValid() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), TDateTime(V.toDouble())) : QString();
}

}  // namespace fmManLotes_impl

using namespace fmManLotes_impl;

TfrmManLotes::TfrmManLotes(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmManLotes"));
    SetCaption(QStringLiteral("Controle de Lotes e Seriais"));
    SetClientSize(720, 480);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* Texto, void (TfrmManLotes::*Acao)()) {
        auto* b = new QPushButton(QString::fromUtf8(Texto), this);
        botoes->addWidget(b);
        Ligar(b, &QPushButton::clicked, this, Acao);
        return b;
    };
    botao("Incluir", &TfrmManLotes::Incluir);
    botao("Gravar", &TfrmManLotes::Gravar);
    botao("Excluir", &TfrmManLotes::Excluir);
    botao("Cancelar", &TfrmManLotes::Cancelar);
    btnGerarSeries = botao("Gerar Séries", &TfrmManLotes::btnGerarSeriesClick);
    btnGerarSeries->setObjectName(QStringLiteral("btnGerarSeries"));
    botoes->addStretch(1);
    corpo->addLayout(botoes);
    auto* g = new QGridLayout;
    edtCodigo = new TztEdit(this, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->setFixedWidth(90);
    btnFindLotes = new QToolButton(this);
    btnFindLotes->setText(QStringLiteral("..."));
    edtCodProduto = new TztEdit(this, QStringLiteral("edtCodProduto"));
    edtCodProduto->setFixedWidth(110);
    edtDescProduto = CaixaLeitura(this, "edtDescProduto");
    edtLote = new TztEdit(this, QStringLiteral("edtLote"));
    edtLote->SetMaxLength(15);
    edtDataFabric = new TztEdit(this, QStringLiteral("edtDataFabric"));
    edtDataFabric->setInputMask(QStringLiteral("99/99/9999"));
    edtDataVencto = new TztEdit(this, QStringLiteral("edtDataVencto"));
    edtDataVencto->setInputMask(QStringLiteral("99/99/9999"));
    g->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    g->addWidget(edtCodigo, 0, 1);
    g->addWidget(btnFindLotes, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Produto:"), this), 1, 0);
    g->addWidget(edtCodProduto, 1, 1);
    g->addWidget(edtDescProduto, 1, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Lote:"), this), 2, 0);
    g->addWidget(edtLote, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Fabricação:"), this), 3, 0);
    g->addWidget(edtDataFabric, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Vencimento:"), this), 3, 2);
    g->addWidget(edtDataVencto, 3, 3);
    g->setColumnStretch(4, 1);
    corpo->addLayout(g);
    dbgSeries = new QTableWidget(this);
    dbgSeries->setObjectName(QStringLiteral("dbgSeries"));
    PrepararGrade(*dbgSeries, {{QStringLiteral("Serial"), 170},
                               {QStringLiteral("Utilizado"), 70},
                               {QStringLiteral("NF"), 80},
                               {QStringLiteral("Data da NF"), 90},
                               {QStringLiteral("Cod. Cliente"), 80},
                               {QStringLiteral("Cliente"), 200}});
    corpo->addWidget(dbgSeries, 1);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmManLotes::edtCodigoExit);
    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmManLotes::edtCodProdutoExit);
    Ligar(btnFindLotes, &QToolButton::clicked, this, &TfrmManLotes::btnFindLotesClick);
    Cancelar();
}

void TfrmManLotes::VerificarLoteProducao() {
    const bool producao = FId > 0 && !TProdutosLotes::OrdemDoLote(TDBContext::Compartilhado(), FId).isEmpty();
    for (TztEdit* e : {edtCodProduto, edtLote, edtDataFabric}) e->setEnabled(!producao);
    btnGerarSeries->setEnabled(producao);
}

void TfrmManLotes::Mostrar() {
    TDadosLote l;
    FNovosSeriais.clear();
    dbgSeries->setRowCount(0);
    if (FId <= 0 || !TProdutosLotes::Carregar(TDBContext::Compartilhado(), FId, l)) return;
    edtCodProduto->SetText(l.CodProduto);
    edtCodProdutoExit();
    edtLote->SetText(l.Lote);
    edtDataFabric->setText(TextoData(l.DataFabric));
    edtDataVencto->setText(TextoData(l.DataVencto));
    const QList<TSerialLote> seriais = TProdutosLotes::SeriaisComNotas(TDBContext::Compartilhado(), FId);
    dbgSeries->setRowCount(int(seriais.size()));
    for (int i = 0; i < seriais.size(); ++i) {
        const TSerialLote& s = seriais[i];
        Celula(*dbgSeries, i, 0, s.Serial);
        Celula(*dbgSeries, i, 1, s.Utilizado ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        Celula(*dbgSeries, i, 2, s.Documento);
        Celula(*dbgSeries, i, 3, TextoData(s.DataVenda));
        Celula(*dbgSeries, i, 4, s.CodCliente);
        Celula(*dbgSeries, i, 5, s.NomeCliente);
    }
}

void TfrmManLotes::edtCodigoExit() {
    if (FInserindo || edtCodigo->AsInteger() <= 0) return;
    TDadosLote l;
    if (!TProdutosLotes::Carregar(TDBContext::Compartilhado(), int(edtCodigo->AsInteger()), l)) {
        FId = 0;
        edtDescProduto->SetText(QString());
        edtCodigo->setFocus();
        MostrarAviso(QStringLiteral("Lote não cadastrado"));
        return;
    }
    FId = l.Id;
    Mostrar();
    VerificarLoteProducao();
}

void TfrmManLotes::edtCodProdutoExit() {
    edtDescProduto->SetText(QString());
    const QString codigo = edtCodProduto->Text().trimmed();
    if (codigo.isEmpty()) return;
    QString descricao;
    if (!DescricaoProdutoProducao(TDBContext::Compartilhado(), codigo, descricao)) {
        edtCodProduto->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Produto não encontrado"));
    }
    edtDescProduto->SetText(descricao);
}

void TfrmManLotes::btnFindLotesClick() {
    int id = 0;
    if (!TfrmDlgPesquisaLotes::Pesquisar(id) || FInserindo) return;
    edtCodigo->SetAsInteger(id);
    edtCodigo->setFocus();
    edtCodigoExit();
}

TDadosLote TfrmManLotes::Digitado() {
    TDadosLote l;
    l.Id = FInserindo ? 0 : FId;
    l.CodProduto = edtCodProduto->Text().trimmed();
    l.Lote = edtLote->Text().trimmed();
    l.DataFabric = LerData(*edtDataFabric);
    l.DataVencto = LerData(*edtDataVencto);
    return l;
}

// Shown now, stored with the lot by "Gravar".
void TfrmManLotes::btnGerarSeriesClick() {
    if (FId <= 0) return;
    FNovosSeriais = TProdutosLotes::SeriaisParaGerar(TDBContext::Compartilhado(), Digitado());
    dbgSeries->setRowCount(int(FNovosSeriais.size()));
    for (int i = 0; i < FNovosSeriais.size(); ++i) {
        Celula(*dbgSeries, i, 0, FNovosSeriais[i]);
        Celula(*dbgSeries, i, 1, QStringLiteral("NÃO"));
    }
}

void TfrmManLotes::Incluir() {
    ExigirDireito(ProgramaLotes, &TPermissoes::PodeIncluir);
    FInserindo = true;
    FId = 0;
    FNovosSeriais.clear();
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtCodigo->setEnabled(false);
    for (TztEdit* e : {edtCodProduto, edtDescProduto, edtLote, edtDataFabric, edtDataVencto}) e->setText(QString());
    dbgSeries->setRowCount(0);
    VerificarLoteProducao();
    edtCodProduto->setFocus();
}

void TfrmManLotes::Gravar() {
    if (!FInserindo && FId == 0) return;
    ExigirDireito(ProgramaLotes, FInserindo ? &TPermissoes::PodeIncluir : &TPermissoes::PodeAlterar);
    TDadosLote l = Digitado();
    const QStringList novos = FNovosSeriais;
    ExecutarNaTransacao([&](TDBContext Ctx) { TProdutosLotes::GravarLote(Ctx, l, novos); });
    FInserindo = false;
    FId = l.Id;
    edtCodigo->setEnabled(true);
    edtCodigo->SetAsInteger(l.Id);
    Mostrar();
    VerificarLoteProducao();
    edtCodigo->setFocus();
}

void TfrmManLotes::Excluir() {
    if (FInserindo || FId == 0) return;
    ExigirDireito(ProgramaLotes, &TPermissoes::PodeExcluir);
    const QString ordem = TProdutosLotes::OrdemDoLote(TDBContext::Compartilhado(), FId);
    if (!ordem.isEmpty()) {
        MostrarAviso(QStringLiteral("Atenção, esse produto faz parte do lote de produção %1 e portanto não poderá ser "
                                    "excluído!")
                         .arg(ordem));
        return;
    }
    if (!Confirmar(QStringLiteral("Confirma exclusão do lote?"), QStringLiteral("Exclusão"))) return;
    const int id = FId;
    ExecutarNaTransacao([&](TDBContext Ctx) { TProdutosLotes::ExcluirLote(Ctx, id); });
    Cancelar();
}

void TfrmManLotes::Cancelar() {
    FInserindo = false;
    FId = 0;
    FNovosSeriais.clear();
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(QString());
    for (TztEdit* e : {edtCodProduto, edtDescProduto, edtLote, edtDataFabric, edtDataVencto}) e->setText(QString());
    dbgSeries->setRowCount(0);
    VerificarLoteProducao();
    edtCodigo->setFocus();
}

void TfrmManLotes::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodigo) {
        Key = 0;
        btnFindLotesClick();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

TfrmDlgPesquisaLotes::TfrmDlgPesquisaLotes(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaLotes"));
    SetCaption(QStringLiteral("Pesquisa de Lotes"));
    SetClientSize(560, 400);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Cód. Produto"), QStringLiteral("Lote")});
    DefinirColunas({{"ID", "Código", 60},
                    {"ACODPRODUTO", "Cód. Produto", 90},
                    {"LOTE", "Lote", 100},
                    {"DATA_FABRIC", "Data Fabricação", 100},
                    {"DATA_VENCTO", "Data Vencimento", 100}});
}

void TfrmDlgPesquisaLotes::CampoAlterado() {
    switch (cboCampo->currentIndex()) {
    case 0: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 10); break;
    case 1: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 14); break;
    default: AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 15); break;
    }
}

// Lots of the current company's products only.
void TfrmDlgPesquisaLotes::MontarSQL() {
    Query1.Campos = QStringLiteral("l.id, l.acodproduto, l.lote, l.data_fabric, l.data_vencto");
    Query1.Tabelas = QStringLiteral("produtos_lotes l");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("empresa"), EmpresaProducao());
    Query1.Condicoes.Add(QStringLiteral("exists (select 1 from produtos p where p.acodproduto = l.acodproduto and "
                                        "p.acodempresa = :empresa)"));
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
    case 0:
        OrdemAtual = QStringLiteral("l.id");
        if (texto.isEmpty()) break;
        DefinirParametro(QStringLiteral("texto"), texto.toInt());
        Query1.Condicoes.Add(QStringLiteral("l.id = :texto"));
        break;
    case 1:
        OrdemAtual = QStringLiteral("l.acodproduto");
        if (texto.isEmpty()) break;
        DefinirParametro(QStringLiteral("texto"), texto.toUpper());
        Query1.Condicoes.Add(QStringLiteral("l.acodproduto = :texto"));
        break;
    default:
        OrdemAtual = QStringLiteral("l.lote");
        if (texto.isEmpty()) break;
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto));
        Query1.Condicoes.Add(QStringLiteral("l.lote like :texto"));
        break;
    }
}

bool TfrmDlgPesquisaLotes::Pesquisar(int& Id) {
    TFormPtr<TfrmDlgPesquisaLotes> d(TForm::Create<TfrmDlgPesquisaLotes>());
    if (d->ShowModal() != mrOk || d->Query1.IsEmpty()) return false;
    Id = d->Query1.FieldByName(QStringLiteral("id")).AsInteger();
    return true;
}
