#include "fmDlgParamRelComprasVendas.h"

#include "repComprasVendas.h"
#include "repListagensProdutos.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <ztButton.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaProduto.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uRelComprasVendas.h>
#include <uRelLucratividade.h>
#include <uRelProdutos.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelComprasVendas_impl {

int OpcaoMarcada(const QList<QRadioButton*>& Opcoes) {
    for (int i = 0; i < Opcoes.size(); ++i)
        if (Opcoes[i]->isChecked()) return i;
    return 0;
}

// The code as typed, Null when empty or zero (all of them).
QVariant CodigoPositivo(const TztEdit& Codigo) {
    const int c = Codigo.Text().trimmed().toInt();
    return c > 0 ? QVariant(c) : QVariant();
}

template <class D>
void AbrirDialogoModal() {
    TFormPtr<D> f(TForm::Create<D>());
    f->ShowModal();
}

}  // namespace fmDlgParamRelComprasVendas_impl

using namespace fmDlgParamRelComprasVendas_impl;

TfrmDlgParamRelComprasVendas::TfrmDlgParamRelComprasVendas(QWidget* Owner, const QString& Nome, const QString& Caption,
                                                           bool ComPeriodo)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(Nome);
    SetCaption(Caption);
    SetClientSize(520, 320);
    SetKeyPreview(true);
    if (ComPeriodo) {
        FLayout = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    } else {
        FLayout = new QVBoxLayout(Corpo());
        FLayout->setContentsMargins(12, 8, 12, 4);
    }
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelComprasVendas::btnOkClick);
}

void TfrmDlgParamRelComprasVendas::btnOkClick() { Executar(); }

void TfrmDlgParamRelComprasVendas::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    for (const auto& [codigo, buscar] : FBuscas)
        if (codigo->hasFocus()) {
            Key = 0;
            buscar();
            return;
        }
}

TCampoCodigo TfrmDlgParamRelComprasVendas::CampoCodigo(const QString& Rotulo, const QString& Nome, const QString& Dica,
                                                       std::function<void()> Buscar, std::function<void()> Sair) {
    TCampoCodigo c;
    FLayout->addWidget(new QLabel(Rotulo, Corpo()));
    auto* g = new QHBoxLayout;
    c.Codigo = new TztEdit(Corpo(), QStringLiteral("edtCod") + Nome);
    c.Codigo->setMaximumWidth(120);
    c.Busca = BotaoPesquisa(*Corpo(), QStringLiteral("spdFind") + Nome, Dica);
    c.Nome = CampoDescricao(*Corpo(), QStringLiteral("edtNome") + Nome);
    g->addWidget(c.Codigo);
    g->addWidget(c.Busca);
    g->addWidget(c.Nome, 1);
    FLayout->addLayout(g);
    Ligar(c.Busca, &QToolButton::clicked, this, [Buscar] { Buscar(); });
    Ligar(c.Codigo, &TztCustomEdit::Exit, this, [Sair] { Sair(); });
    FBuscas.emplace_back(c.Codigo, std::move(Buscar));
    return c;
}

QList<QRadioButton*> TfrmDlgParamRelComprasVendas::Opcoes(const QString& Titulo, const QString& Nome,
                                                          const QStringList& Textos, int Marcada) {
    auto* grupo = new QGroupBox(Titulo, Corpo());
    grupo->setObjectName(Nome);
    auto* h = new QHBoxLayout(grupo);
    QList<QRadioButton*> r;
    for (const QString& t : Textos) {
        auto* b = new QRadioButton(t, grupo);
        b->setObjectName(Nome + QString::number(r.size()));
        h->addWidget(b);
        r << b;
    }
    r.value(Marcada)->setChecked(true);
    FLayout->addWidget(grupo);
    return r;
}

QSpinBox* TfrmDlgParamRelComprasVendas::CampoDias() {
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("A Quantos Dias:"), Corpo()));
    auto* dias = new QSpinBox(Corpo());
    dias->setObjectName(QStringLiteral("edtDias"));
    dias->setRange(0, 9999);
    dias->setValue(30);
    dias->setAlignment(Qt::AlignRight);
    h->addWidget(dias);
    h->addStretch();
    FLayout->addLayout(h);
    return dias;
}

QCheckBox* TfrmDlgParamRelComprasVendas::CaixaSemData(const QString& Texto) {
    auto* c = new QCheckBox(Texto, Corpo());
    c->setObjectName(QStringLiteral("chkSemData"));
    c->setChecked(true);
    FLayout->addWidget(c);
    return c;
}

void TfrmDlgParamRelComprasVendas::SairProduto(const TCampoCodigo& Campo) {
    const QString digitado = Campo.Codigo->Text().trimmed();
    if (digitado.isEmpty()) {
        Campo.Nome->SetText(QString());
        return;
    }
    QString codigo, descricao;
    Campo.Nome->SetText(uRelLucratividade::LocalizarProduto(digitado, codigo, descricao)
                            ? descricao
                            : QString::fromUtf8("(PRODUTO NÃO CADASTRADO)"));
}

QVariant TfrmDlgParamRelComprasVendas::ProdutoInformado(const TCampoCodigo& Campo) {
    const QString digitado = Campo.Codigo->Text().trimmed();
    if (digitado.isEmpty()) return {};
    QString codigo, descricao;
    if (!uRelLucratividade::LocalizarProduto(digitado, codigo, descricao)) {
        Campo.Codigo->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Produto não cadastrado"));
    }
    return codigo;
}

void TfrmDlgParamRelComprasVendas::BuscarProduto(const TCampoCodigo& Campo) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10)) return;
    Campo.Codigo->SetText(dados->GetString(QStringLiteral("ident")));
    SairProduto(Campo);
}

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelVendasPorFornecedor::TfrmDlgParamRelVendasPorFornecedor(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelVendasPorFornecedor"),
                                   QStringLiteral("Vendas Por Fornecedor"), true) {
    Produto = CampoCodigo(QStringLiteral("Produto:"), QStringLiteral("Produto"),
                          QStringLiteral("Clique aqui para pesquisar os Produtos."), [this] { BuscarProduto(Produto); },
                          [this] { SairProduto(Produto); });
    Produto.Codigo->setToolTip(QString::fromUtf8("Digite o código ou a referência do Produto que deseja pesquisar"));
    const QList<QRadioButton*> filtro = Opcoes(QStringLiteral("Filtrar por..."), QStringLiteral("rgpFiltro"),
                                               {QStringLiteral("Fornecedor"), QStringLiteral("Fabricante")}, 0);
    radFornecedor = filtro[0];
    radFabricante = filtro[1];
    Fornecedor = CampoCodigo(QStringLiteral("Fornecedor:"), QStringLiteral("Fornecedor"),
                             QStringLiteral("Clique aqui para pesquisar os Fornecedores."),
                             [this] { BuscarParticipante(Fornecedor, false); },
                             [this] { SairParticipante(Fornecedor, false); });
    Fabricante = CampoCodigo(QStringLiteral("Fabricante:"), QStringLiteral("Fabricante"),
                             QStringLiteral("Clique aqui para pesquisar os Fabricantes."),
                             [this] { BuscarParticipante(Fabricante, true); },
                             [this] { SairParticipante(Fabricante, true); });
    for (TztEdit* e : {Fornecedor.Codigo, Fabricante.Codigo}) {
        e->SetMaxLength(8);
        e->SetAcceptChars(QStringLiteral("0123456789"));
    }
    const QList<QRadioButton*> ordem =
        Opcoes(QStringLiteral("Ordenar por..."), QStringLiteral("rgpOrdem"),
               {QStringLiteral("Qtde (Decrescente)"), QStringLiteral("Valor (Decrescente)")}, 1);
    radQtde = ordem[0];
    radValor = ordem[1];
    Layout()->addStretch();
    Ligar(radFornecedor, &QRadioButton::toggled, this, [this](bool) { rgpFiltroClick(); });
    rgpFiltroClick();
}

void TfrmDlgParamRelVendasPorFornecedor::rgpFiltroClick() {
    const bool fornecedor = radFornecedor->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Fornecedor.Codigo, Fornecedor.Busca, Fornecedor.Nome})
        w->setEnabled(fornecedor);
    for (QWidget* w : std::initializer_list<QWidget*>{Fabricante.Codigo, Fabricante.Busca, Fabricante.Nome})
        w->setEnabled(!fornecedor);
}

void TfrmDlgParamRelVendasPorFornecedor::SairParticipante(const TCampoCodigo& Campo, bool Fabricante_) {
    // A code of another registration type still filters: only the name says so.
    const QVariant codigo = CodigoPositivo(*Campo.Codigo);
    QString nome;
    if (codigo.isNull())
        Campo.Nome->SetText(QString());
    else if (uRelComprasVendas::LocalizarParticipante(codigo.toInt(), Fabricante_ ? QStringLiteral("B") : QStringLiteral("F"),
                                                      nome))
        Campo.Nome->SetText(nome);
    else
        Campo.Nome->SetText(Fabricante_ ? QString::fromUtf8("(FABRICANTE NÃO CADASTRADO)")
                                        : QString::fromUtf8("(FORNECEDOR NÃO CADASTRADO)"));
}

void TfrmDlgParamRelVendasPorFornecedor::BuscarParticipante(const TCampoCodigo& Campo, bool Fabricante_) {
    IBundlePtr dados;
    const bool ok = Fabricante_ ? TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirFabricantes=True;"), true)
                                : TfrmDlgPesquisaForn::Pesquisar(dados);
    if (!ok) return;
    Campo.Codigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    Campo.Nome->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelVendasPorFornecedor::Executar() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    uRelComprasVendas::TFiltrosParticipante f;
    f.Produto = ProdutoInformado(Produto);
    f.Participante = CodigoPositivo(*(radFornecedor->isChecked() ? Fornecedor : Fabricante).Codigo);
    f.Ordem = radQtde->isChecked() ? 0 : 1;
    if (radFornecedor->isChecked())
        TqrVendasPorFornecedor::Executar(ini, fin, f);
    else
        TqrVendasPorFabricante::Executar(ini, fin, f);
}

void TfrmDlgParamRelVendasPorFornecedor::Abrir() { AbrirDialogoModal<TfrmDlgParamRelVendasPorFornecedor>(); }

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelVendasPorCliente::TfrmDlgParamRelVendasPorCliente(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelVendasPorCliente"),
                                   QString::fromUtf8("Relatório de Vendas por Cliente"), true) {
    const auto sair = [this] {
        QString nome;
        const QVariant codigo = CodigoPositivo(*Cliente.Codigo);
        Cliente.Nome->SetText(!codigo.isNull() && uRelComprasVendas::LocalizarCliente(codigo.toInt(), nome) ? nome
                                                                                                          : QString());
    };
    Cliente = CampoCodigo(QString::fromUtf8("Informe o Cliente/Convênio:"), QStringLiteral("Cliente"),
                          QString::fromUtf8("Clique aqui para pesquisar os Clientes/Convênios."),
                          [this] {
                              IBundlePtr dados;
                              if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
                              Cliente.Codigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
                              Cliente.Nome->SetText(dados->GetString(QStringLiteral("nome")));
                          },
                          sair);
    Cliente.Codigo->SetMaxLength(8);
    Cliente.Codigo->SetAcceptChars(QStringLiteral("0123456789"));
    const QList<QRadioButton*> tipo = Opcoes(QStringLiteral("Tipo de Rel."), QStringLiteral("cboTipoRel"),
                                             {QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico")}, 0);
    radSintetico = tipo[0];
    radAnalitico = tipo[1];
    Layout()->addStretch();
}

void TfrmDlgParamRelVendasPorCliente::Executar() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    const QVariant cliente = CodigoPositivo(*Cliente.Codigo);
    QString nome;
    if (!cliente.isNull() && !uRelComprasVendas::LocalizarCliente(cliente.toInt(), nome)) {
        Cliente.Codigo->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Cliente não cadastrado"));
    }
    if (radSintetico->isChecked())
        TqrVendasPorClienteSintetico::Executar(ini, fin, cliente);
    else
        TqrVendasPorClienteAnalitico::Executar(ini, fin, cliente);
}

void TfrmDlgParamRelVendasPorCliente::Abrir() { AbrirDialogoModal<TfrmDlgParamRelVendasPorCliente>(); }

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelCompVendasXCompras::TfrmDlgParamRelCompVendasXCompras(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelCompVendasXCompras"),
                                   QStringLiteral("Vendas x Compras"), true) {
    const auto grupo = [this](const QString& Titulo, std::initializer_list<std::pair<QCheckBox**, const char*>> Caixas) {
        auto* g = new QGroupBox(Titulo, Corpo());
        auto* h = new QHBoxLayout(g);
        for (const auto& [caixa, nome] : Caixas) {
            const QString n = QLatin1String(nome);
            *caixa = new QCheckBox(n.startsWith(QLatin1String("chkRomaneios")) ? QStringLiteral("Romaneios")
                                   : n.startsWith(QLatin1String("chkNotas"))   ? QStringLiteral("Notas")
                                                                               : QStringLiteral("Cupons"),
                                   g);
            (*caixa)->setObjectName(n);
            (*caixa)->setChecked(true);
            h->addWidget(*caixa);
        }
        Layout()->addWidget(g);
    };
    grupo(QStringLiteral("Tipo de documentos de venda"),
          {{&chkRomaneiosVenda, "chkRomaneiosVenda"}, {&chkNotasVenda, "chkNotasVenda"}, {&chkCuponsVenda, "chkCuponsVenda"}});
    grupo(QStringLiteral("Tipo de documentos de compra"),
          {{&chkRomaneiosCompra, "chkRomaneiosCompra"}, {&chkNotasCompra, "chkNotasCompra"}});
    Layout()->addStretch();
}

void TfrmDlgParamRelCompVendasXCompras::Executar() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    const auto letras = [](std::initializer_list<std::pair<QCheckBox*, const char*>> Caixas) {
        QStringList l;
        for (const auto& [caixa, letra] : Caixas)
            if (caixa->isChecked()) l << QLatin1String(letra);
        return l;
    };
    TqrResumoComparativoVendasCompras::Executar(
        ini, fin, letras({{chkRomaneiosVenda, "R"}, {chkNotasVenda, "N"}, {chkCuponsVenda, "C"}}),
        letras({{chkRomaneiosCompra, "R"}, {chkNotasCompra, "N"}}));
}

void TfrmDlgParamRelCompVendasXCompras::Abrir() { AbrirDialogoModal<TfrmDlgParamRelCompVendasXCompras>(); }

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelComprasPorFornecedor::TfrmDlgParamRelComprasPorFornecedor(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelComprasPorFornecedor"),
                                   QStringLiteral("Compras por Fornecedor"), true) {
    Produto = CampoCodigo(QStringLiteral("Produto:"), QStringLiteral("Produto"),
                          QStringLiteral("Clique aqui para pesquisar os Produtos."), [this] { BuscarProduto(Produto); },
                          [this] { SairProduto(Produto); });
    Produto.Codigo->setToolTip(QString::fromUtf8("Digite o código ou a referência do Produto que deseja pesquisar"));
    Fornecedor = CampoCodigo(
        QStringLiteral("Fornecedor:"), QStringLiteral("Fornecedor"),
        QStringLiteral("Clique aqui para pesquisar os Fornecedores."),
        [this] {
            IBundlePtr dados;
            if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
            Fornecedor.Codigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
            Fornecedor.Nome->SetText(dados->GetString(QStringLiteral("nome")));
        },
        [this] {
            // An unknown supplier is cleared, so Ok lists them all.
            const QVariant codigo = CodigoPositivo(*Fornecedor.Codigo);
            QString nome;
            if (codigo.isNull()) {
                Fornecedor.Nome->SetText(QString());
            } else if (uRelComprasVendas::LocalizarParticipante(codigo.toInt(), QStringLiteral("F"), nome)) {
                Fornecedor.Nome->SetText(nome);
            } else {
                Fornecedor.Codigo->SetText(QString());
                Fornecedor.Nome->SetText(QString::fromUtf8("(FORNECEDOR NÃO CADASTRADO)"));
            }
        });
    Fornecedor.Codigo->SetMaxLength(8);
    Fornecedor.Codigo->SetAcceptChars(QStringLiteral("0123456789"));
    rgpOrdemNF = Opcoes(QStringLiteral("Ordenar vendas por..."), QStringLiteral("rgpOrdemNF"),
                        {QStringLiteral("Documento"), QStringLiteral("Data")}, 0);
    rgpOrdemItems = Opcoes(QStringLiteral("Ordenar itens por..."), QStringLiteral("rgpOrdemItems"),
                           {QStringLiteral("Codigo"), QString::fromUtf8("Descrição")}, 0);
    rgpOrdemForn = Opcoes(QStringLiteral("Ordenar fornecedores por ..."), QStringLiteral("rgpOrdemForn"),
                          {QStringLiteral("Codigo"), QStringLiteral("Nome")}, 0);
    Layout()->addStretch();
    SetClientSize(520, 400);
}

void TfrmDlgParamRelComprasPorFornecedor::Executar() {
    TDateTime ini, fin;
    LerPeriodo(*fmePeriodo1, ini, fin);
    uRelComprasVendas::TFiltrosCompras f;
    f.Produto = ProdutoInformado(Produto);
    f.Fornecedor = CodigoPositivo(*Fornecedor.Codigo);
    f.OrdemNF = OpcaoMarcada(rgpOrdemNF);
    f.OrdemItens = OpcaoMarcada(rgpOrdemItems);
    f.OrdemForn = OpcaoMarcada(rgpOrdemForn);
    TqrComprasPorFornecedor::Executar(ini, fin, f);
}

void TfrmDlgParamRelComprasPorFornecedor::Abrir() { AbrirDialogoModal<TfrmDlgParamRelComprasPorFornecedor>(); }

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelClienteNaoCompraNDias::TfrmDlgParamRelClienteNaoCompraNDias(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelClienteNaoCompraNDias"),
                                   QString::fromUtf8("Clientes que não compram a mais de N dias"), false) {
    edtDias = CampoDias();
    rgpOrdem = Opcoes(QStringLiteral("Ordenar Por..."), QStringLiteral("rgpOrdem"),
                      {QString::fromUtf8("Código"), QStringLiteral("Nome"), QString::fromUtf8("Dt. Últ. Compra")}, 2);
    rgpTipoOrdem = Opcoes(QString(), QStringLiteral("rgpTipoOrdem"),
                          {QStringLiteral("Crescente "), QStringLiteral("Decrecente")}, 0);
    chkSemData = CaixaSemData(QStringLiteral("Incluir cliente que nunca comprou?"));
    Layout()->addStretch();
    SetClientSize(420, 260);
}

void TfrmDlgParamRelClienteNaoCompraNDias::Executar() {
    uRelComprasVendas::TFiltrosClientesSemCompra f;
    f.Dias = edtDias->value();
    f.Ordem = OpcaoMarcada(rgpOrdem);
    f.Sentido = OpcaoMarcada(rgpTipoOrdem);
    f.IncluirNuncaComprou = chkSemData->isChecked();
    TqrClienteNaoCompraNDias::Executar(f);
}

void TfrmDlgParamRelClienteNaoCompraNDias::Abrir() { AbrirDialogoModal<TfrmDlgParamRelClienteNaoCompraNDias>(); }

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelProdutosSemelhantes::TfrmDlgParamRelProdutosSemelhantes(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelProdutosSemelhantes"),
                                   QString::fromUtf8("Relatório de produtos semelhantes"), false) {
    Produto = CampoCodigo(QStringLiteral("Produto"), QStringLiteral("Produto"),
                          QStringLiteral("Clique aqui para pesquisar os Produtos."), [this] { BuscarProduto(Produto); },
                          [this] { SairProduto(Produto); });
    // The names the product field has in the other product dialogs.
    Produto.Codigo->setObjectName(QStringLiteral("edtCodigoProduto"));
    Produto.Nome->setObjectName(QStringLiteral("edtDescricaoProd"));
    Produto.Codigo->SetMaxLength(100);
    Classe = CampoCodigo(QStringLiteral("Grupo de Produtos"), QStringLiteral("Classe"),
                         QStringLiteral("Clique aqui para pesquisar os Grupos."),
                         [this] { BuscarCodigo(Classe, QStringLiteral("CLASSES"), QString()); },
                         [this] { SairCodigo(Classe, &uRelProdutos::DescricaoGrupo, QString::fromUtf8("Grupo não cadastrado")); });
    Fornecedor = CampoCodigo(QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"),
                             QStringLiteral("Clique aqui para pesquisar os Fornecedores."),
                             [this] {
                                 BuscarCodigo(Fornecedor, QStringLiteral("FORNECEDORES"),
                                              QStringLiteral("ExibirFornecedores=True;"));
                             },
                             [this] {
                                 SairCodigo(Fornecedor, &uRelProdutos::NomeFornecedor,
                                            QString::fromUtf8("Fornecedor não cadastrado"));
                             });
    Fabricante = CampoCodigo(QStringLiteral("Fabricante"), QStringLiteral("Fabricante"),
                             QStringLiteral("Clique aqui para pesquisar os Fabricantes."),
                             [this] {
                                 BuscarCodigo(Fabricante, QStringLiteral("FORNECEDORES"),
                                              QStringLiteral("ExibirFornecedores=True;ExibirFabricantes=True;"));
                             },
                             [this] {
                                 SairCodigo(Fabricante, &uRelProdutos::NomeFornecedor,
                                            QString::fromUtf8("Fabricante não cadastrado"));
                             });
    for (TztEdit* e : {Classe.Codigo, Fornecedor.Codigo, Fabricante.Codigo}) {
        e->SetMaxLength(6);
        e->SetAcceptChars(QStringLiteral("0123456789"));
    }
    Layout()->addStretch();
    SetClientSize(520, 300);
}

void TfrmDlgParamRelProdutosSemelhantes::SairCodigo(const TCampoCodigo& Campo, QString (*Nome)(const QVariant&),
                                                    const QString& Ausente) {
    const QVariant codigo = CodigoPositivo(*Campo.Codigo);
    const QString nome = codigo.isNull() ? uRelProdutos::SemCadastro() : Nome(codigo);
    if (nome != uRelProdutos::SemCadastro()) {
        Campo.Nome->SetText(nome);
        return;
    }
    Campo.Nome->SetText(Ausente);
    if (!codigo.isNull()) Campo.Codigo->setFocus();
}

void TfrmDlgParamRelProdutosSemelhantes::BuscarCodigo(const TCampoCodigo& Campo, const QString& Programa,
                                                      const QString& Filtro) {
    ExigirDireito(Programa, &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    const bool ok = Filtro.isEmpty() ? TfrmDlgPesquisaClasse::Pesquisar(dados)
                                     : TfrmDlgPesquisaForn::PesquisarComFiltro(dados, Filtro, false);
    if (!ok) return;
    Campo.Codigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    if (Filtro.isEmpty())
        Campo.Nome->SetText(dados->GetString(QStringLiteral("descricao")));
    else
        Campo.Nome->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelProdutosSemelhantes::ObterParametros(QVariant& Parametros) {
    uRelProdutos::TFiltrosSemelhantes f;
    f.Produto = ProdutoInformado(Produto);
    f.Classe = CodigoPositivo(*Classe.Codigo);
    f.Fornecedor = CodigoPositivo(*Fornecedor.Codigo);
    f.Fabricante = CodigoPositivo(*Fabricante.Codigo);
    Parametros = f.Parametros();
}

void TfrmDlgParamRelProdutosSemelhantes::Executar() {
    QVariant parametros;
    ObterParametros(parametros);
    TqrProdutosSemelhantes::Visualizar(parametros);
}

void TfrmDlgParamRelProdutosSemelhantes::Abrir() { AbrirDialogoModal<TfrmDlgParamRelProdutosSemelhantes>(); }

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelProdutosSemSaida::TfrmDlgParamRelProdutosSemSaida(QWidget* Owner)
    : TfrmDlgParamRelComprasVendas(Owner, QStringLiteral("frmDlgParamRelProdutosSemSaida"),
                                   QString::fromUtf8("Produtos sem saída a mais de N dias"), false) {
    btnAjuda->hide();
    edtDias = CampoDias();
    rgpOrdem = Opcoes(QStringLiteral("Ordenar Por..."), QStringLiteral("rgpOrdem"),
                      {QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Estoque Atual"),
                       QStringLiteral("Dt. Ult. Venda"), QStringLiteral("Valor")},
                      4);
    rgpTipoOrdem = Opcoes(QString(), QStringLiteral("rgpTipoOrdem"),
                          {QStringLiteral("Crescente "), QStringLiteral("Decrecente")}, 1);
    chkSemData = CaixaSemData(QStringLiteral("Incluir produtos que nunca sairam?"));
    Layout()->addStretch();
    SetClientSize(520, 260);
    edtDias->setFocus();
}

void TfrmDlgParamRelProdutosSemSaida::Executar() {
    uRelProdutos::TFiltrosSemSaida f;
    f.Dias = edtDias->value();
    f.Ordem = OpcaoMarcada(rgpOrdem);
    f.TipoOrdem = OpcaoMarcada(rgpTipoOrdem);
    f.IncluirNuncaVendidos = chkSemData->isChecked();
    TqrProdSemSaida::Executar(f);
}

void TfrmDlgParamRelProdutosSemSaida::Abrir() { AbrirDialogoModal<TfrmDlgParamRelProdutosSemSaida>(); }
