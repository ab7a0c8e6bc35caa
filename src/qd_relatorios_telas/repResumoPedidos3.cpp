#include "repResumoPedidos3.h"

#include "repPedidosPdv.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <ztButton.h>
#include <dmClientes.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uRelLucratividade.h>
#include <uRelVendas.h>
#include <uUtilidadesImpressao.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace repResumoPedidos3_impl {

const QString Todos = QStringLiteral("(TODOS)");

// The code typed in Edit, 0 when empty or not a number.
int Codigo(const TztEdit& Edit) { return Edit.Text().trimmed().toInt(); }

// Refused where it was typed: the warning, the code back to all.
void Recusar(TztEdit& Codigo, TztEdit& Nome, const QString& Texto, const QString& Titulo, const QString& Vazio) {
    MessageBox(Texto, Titulo, MB_OK | MB_ICONWARNING);
    Codigo.SetText(Vazio);
    Nome.SetText(Todos);
}

}  // namespace repResumoPedidos3_impl

using namespace repResumoPedidos3_impl;

TfrmResumoPedidos3::TfrmResumoPedidos3(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmResumoPedidos3"));
    SetCaption(QStringLiteral("Resumo de Pedidos 3 - Por Produto."));
    SetClientSize(560, 380);
    SetKeyPreview(true);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    auto* g = new QGridLayout;
    const auto linha = [&](int Linha, const char* Rotulo, TztEdit*& Cod, const char* NomeCod, QToolButton*& Busca,
                           const char* NomeBusca, TztEdit*& Nome, const char* NomeNome, const QString& Inicial) {
        g->addWidget(new QLabel(QString::fromUtf8(Rotulo), Corpo()), Linha, 0);
        Cod = new TztEdit(Corpo(), QLatin1String(NomeCod));
        Cod->setMaximumWidth(110);
        Cod->SetText(Inicial);
        Busca = BotaoPesquisa(*Corpo(), QLatin1String(NomeBusca), QString());
        Nome = CampoDescricao(*Corpo(), QLatin1String(NomeNome));
        Nome->SetText(Todos);
        g->addWidget(Cod, Linha, 1);
        g->addWidget(Busca, Linha, 2);
        g->addWidget(Nome, Linha, 3);
    };
    linha(0, "&Cliente *:", edtCliente, "edtCliente", spdCliente, "spdCliente", edtNomeCliente, "edtNomeCliente",
          QStringLiteral("000000"));
    linha(1, "&Vendedor *:", edtVendedor, "edtVendedor", spdVendedor, "spdVendedor", edtNomeVendedor,
          "edtNomeVendedor", QStringLiteral("0"));
    linha(2, "&Classe de Produto *:", edtClasse, "edtClasse", spdClasse, "spdClasse", edtNomeClasse, "edtNomeClasse",
          QStringLiteral("0"));
    linha(3, "Cód. Produto **:", edtCodProduto, "edtCodProduto", spdProduto, "spdProduto", edtDescProduto,
          "edtDescProduto", QString());
    edtCliente->SetMaxLength(6);
    edtVendedor->SetMaxLength(3);
    edtClasse->SetMaxLength(5);
    edtCodProduto->SetMaxLength(100);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    v->addWidget(new QLabel(QString::fromUtf8("* Informe o código correspondente ou deixe \"0\" (Zero) para listar todos"),
                            Corpo()));
    v->addWidget(new QLabel(QString::fromUtf8("** Informe o código correspondente ou deixe vazio para listar todos"),
                            Corpo()));
    auto* ordem = new QGroupBox(QStringLiteral("Ordenado Por..."), Corpo());
    ordem->setObjectName(QStringLiteral("rgpOrdem"));
    auto* og = new QGridLayout(ordem);
    const char* itens[] = {"&Numero Pedido", "Nome &Cliente", "&Data Emissão", "&Quantidade"};
    for (int i = 0; i < 4; ++i) {
        radOrdem[i] = new QRadioButton(QString::fromUtf8(itens[i]), ordem);
        radOrdem[i]->setObjectName(QStringLiteral("radOrdem%1").arg(i));
        og->addWidget(radOrdem[i], i / 2, i % 2);
    }
    radOrdem[0]->setChecked(true);
    v->addWidget(ordem);
    v->addStretch();

    Ligar(edtCliente, &TztCustomEdit::Exit, this, &TfrmResumoPedidos3::SairCliente);
    Ligar(edtVendedor, &TztCustomEdit::Exit, this, &TfrmResumoPedidos3::SairVendedor);
    Ligar(edtClasse, &TztCustomEdit::Exit, this, &TfrmResumoPedidos3::SairClasse);
    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmResumoPedidos3::SairProduto);
    Ligar(spdCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(spdVendedor, &QToolButton::clicked, this, [this] { PesquisarVendedor(); });
    Ligar(spdClasse, &QToolButton::clicked, this, [this] { PesquisarClasse(); });
    Ligar(spdProduto, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmResumoPedidos3::btnOkClick);
}

void TfrmResumoPedidos3::SairCliente() {
    QString nome;
    const int c = Codigo(*edtCliente);
    if (c == 0)
        edtNomeCliente->SetText(Todos);
    else if (TClientes::ObterNome(c, nome))
        edtNomeCliente->SetText(nome.trimmed());
    else
        Recusar(*edtCliente, *edtNomeCliente, QString::fromUtf8("Cliente não cadastrado"),
                QStringLiteral("Pesquisa de cliente"), QStringLiteral("0"));
}

void TfrmResumoPedidos3::SairVendedor() {
    QString nome;
    const int c = Codigo(*edtVendedor);
    if (c == 0)
        edtNomeVendedor->SetText(Todos);
    else if (TVendedores::ObterNome(c, nome))
        edtNomeVendedor->SetText(nome.trimmed());
    else
        Recusar(*edtVendedor, *edtNomeVendedor, QString::fromUtf8("Vendedor não cadastrado"),
                QStringLiteral("Pesquisa de vendedor"), QStringLiteral("0"));
}

void TfrmResumoPedidos3::SairClasse() {
    QString nome;
    const int c = Codigo(*edtClasse);
    if (c == 0)
        edtNomeClasse->SetText(Todos);
    else if (uRelVendas::LocalizarClasse(c, nome))
        edtNomeClasse->SetText(nome);
    else
        Recusar(*edtClasse, *edtNomeClasse, QString::fromUtf8("Classe não cadastrado"),
                QStringLiteral("Pesquisa de classe"), QStringLiteral("0"));
}

void TfrmResumoPedidos3::SairProduto() {
    const QString digitado = edtCodProduto->Text().trimmed();
    FProduto.clear();
    QString descricao;
    if (digitado.isEmpty())
        edtDescProduto->SetText(Todos);
    else if (uRelLucratividade::LocalizarProduto(digitado, FProduto, descricao))
        edtDescProduto->SetText(descricao);
    else
        Recusar(*edtCodProduto, *edtDescProduto, QString::fromUtf8("Produto não cadastrado"),
                QStringLiteral("Pesquisa de produto"), QString());
}

void TfrmResumoPedidos3::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) {
        edtCliente->SetText(QStringLiteral("0"));
        edtNomeCliente->SetText(QString());
        return;
    }
    edtCliente->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmResumoPedidos3::PesquisarVendedor() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores)) {
        edtVendedor->SetText(QStringLiteral("0"));
        edtNomeVendedor->SetText(QString());
        return;
    }
    edtVendedor->SetText(QString::number(codigo));
    edtNomeVendedor->SetText(nome);
}

void TfrmResumoPedidos3::PesquisarClasse() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaClasse::Pesquisar(dados)) return;
    edtClasse->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    SairClasse();
}

void TfrmResumoPedidos3::PesquisarProduto() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10)) {
        edtDescProduto->SetText(QString::fromUtf8("(PRODUTO NÃO CADASTRADO)"));
        return;
    }
    edtCodProduto->SetText(dados->GetString(QStringLiteral("ident")));
    SairProduto();
}

void TfrmResumoPedidos3::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Shift != 0 || Key != VK_F3) return;
    if (edtCliente->hasFocus())
        PesquisarCliente();
    else if (edtVendedor->hasFocus())
        PesquisarVendedor();
    else if (edtClasse->hasFocus())
        PesquisarClasse();
    else if (edtCodProduto->hasFocus())
        PesquisarProduto();
    else
        return;
    Key = 0;
}

void TfrmResumoPedidos3::btnOkClick() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    // Ok may come straight from a box still holding an unchecked code.
    SairCliente();
    SairVendedor();
    SairClasse();
    SairProduto();
    btnOk->setEnabled(false);
    struct TReativar {
        QWidget* Botao;
        ~TReativar() { Botao->setEnabled(true); }
    } reativar{btnOk};
    TqrResumoPedidos3 r;
    r.DataIni = ini;
    r.DataFin = fin;
    r.FiltrosProduto = {Codigo(*edtCliente), Codigo(*edtVendedor), Codigo(*edtClasse), FProduto};
    for (int i = 0; i < 4; ++i)
        if (radOrdem[i]->isChecked()) r.Ordem = i;
    QString ordem = uRelPedidosPdv::TextoOrdemPedidosProduto(r.Ordem);
    if (Codigo(*edtVendedor) > 0)
        ordem += QStringLiteral(" - Vendedor: ") + edtVendedor->Text() + QStringLiteral(" - ") + edtNomeVendedor->Text();
    r.TextoOrdem = QStringLiteral("Ordenado Por: ") + ordem;
    if (!r.TemDados()) {
        MessageBox(QString::fromUtf8("Não há resultados a serem exibidos."),
                   QString::fromUtf8("Relatório de Pedidos por Produtos"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    ExibirRelatorio(r);
}

void TfrmResumoPedidos3::Exibir() {
    TFormPtr<TfrmResumoPedidos3> f(TForm::Create<TfrmResumoPedidos3>());
    f->ShowModal();
}
