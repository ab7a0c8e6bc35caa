#include "fmDlgParamRelLucratividade.h"

#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <fmDlgPesquisaPedidoVenda.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgVisualizaRelatorio.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <uRelLucratividade.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

using namespace uRelLucratividade;

TfrmDlgParamRelLucratividade::TfrmDlgParamRelLucratividade(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelLucratividade::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelLucratividade"));
    SetCaption(QString::fromUtf8("Relatório de Lucratividade"));
    SetClientSize(470, 330);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    const auto grupo = [this](const QString& Titulo, QRadioButton*& A, const QString& TA, QRadioButton*& B,
                              const QString& TB) {
        auto* g = new QGroupBox(Titulo, Corpo());
        auto* h = new QHBoxLayout(g);
        A = new QRadioButton(TA, g);
        B = new QRadioButton(TB, g);
        A->setChecked(true);
        h->addWidget(A);
        h->addWidget(B);
        return g;
    };
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(grupo(QStringLiteral("Tipo"), radPorProduto, QStringLiteral("Por &Produto"), radPorPedido,
                           QStringLiteral("Por P&edido")));
    tipos->addWidget(grupo(QStringLiteral("Tipo"), radAnalitico, QString::fromUtf8("&Analítico"), radSintetico,
                           QString::fromUtf8("&Sintético")));
    v->addLayout(tipos);
    radPorProduto->setObjectName(QStringLiteral("radPorProduto"));
    radPorPedido->setObjectName(QStringLiteral("radPorPedido"));
    radAnalitico->setObjectName(QStringLiteral("radAnalitico"));
    radSintetico->setObjectName(QStringLiteral("radSintetico"));

    PageControl1 = new QStackedWidget(Corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* tbsProduto = new QWidget(PageControl1);
    auto* hp = new QHBoxLayout(tbsProduto);
    hp->setContentsMargins(0, 0, 0, 0);
    hp->addWidget(new QLabel(QString::fromUtf8("Código"), tbsProduto));
    edtCodProduto = new TztEdit(tbsProduto, QStringLiteral("edtCodProduto"));
    edtCodProduto->setMaximumWidth(110);
    spdFindProduto = BotaoPesquisa(*tbsProduto, QStringLiteral("spdFindProduto"),
                                   QStringLiteral("Clique aqui para pesquisar os Produtos."));
    edtDescProduto = CampoDescricao(*tbsProduto, QStringLiteral("edtDescProduto"));
    hp->addWidget(edtCodProduto);
    hp->addWidget(spdFindProduto);
    hp->addWidget(edtDescProduto, 1);
    auto* tbsPedido = new QWidget(PageControl1);
    auto* hd = new QHBoxLayout(tbsPedido);
    hd->setContentsMargins(0, 0, 0, 0);
    hd->addWidget(new QLabel(QString::fromUtf8("Número"), tbsPedido));
    edtNumPed = new TztEdit(tbsPedido, QStringLiteral("edtNumPed"));
    edtNumPed->SetMaxLength(8);
    edtNumPed->setMaximumWidth(110);
    spdFindPedido = BotaoPesquisa(*tbsPedido, QStringLiteral("spdFindPedido"),
                                  QStringLiteral("Clique aqui para pesquisar os Pedidos."));
    hd->addWidget(edtNumPed);
    hd->addWidget(spdFindPedido);
    hd->addStretch(1);
    PageControl1->addWidget(tbsProduto);
    PageControl1->addWidget(tbsPedido);
    v->addWidget(PageControl1);
    Ligar(radPorProduto, &QRadioButton::toggled, this, [this](bool Sim) { PageControl1->setCurrentIndex(Sim ? 0 : 1); });
    Ligar(edtCodProduto, &QLineEdit::editingFinished, this, &TfrmDlgParamRelLucratividade::edtCodProdutoExit);
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] {
        IBundlePtr dados;
        if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 10)) {
            edtDescProduto->SetText(QString::fromUtf8("(PRODUTO NÃO CADASTRADO)"));
            return;
        }
        edtCodProduto->SetText(dados->GetString(QStringLiteral("ident")));
        edtCodProdutoExit();
    });
    Ligar(spdFindPedido, &QToolButton::clicked, this, [this] {
        int numero = 0;
        QString nome, status;
        if (TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, nome, status, 0xFF, 0, -1))
            edtNumPed->SetText(QString::number(numero));
    });

    v->addWidget(grupo(QString::fromUtf8("Saída"), radVideo, QStringLiteral("&Video"), radImpressora,
                       QStringLiteral("&Impressora")));
    radVideo->setObjectName(QStringLiteral("radVideo"));
    radImpressora->setObjectName(QStringLiteral("radImpressora"));
    v->addStretch();
    edtDescProduto->SetText(QStringLiteral("(TODOS)"));
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelLucratividade::btnOkClick);
}

void TfrmDlgParamRelLucratividade::edtCodProdutoExit() {
    FProduto.clear();
    if (edtCodProduto->Text().trimmed().isEmpty()) {
        edtDescProduto->SetText(QStringLiteral("(TODOS)"));
        return;
    }
    QString descricao;
    edtDescProduto->SetText(LocalizarProduto(edtCodProduto->Text(), FProduto, descricao)
                                ? descricao
                                : QString::fromUtf8("(PRODUTO NÃO CADASTRADO)"));
}

void TfrmDlgParamRelLucratividade::btnOkClick() {
    TParametros p;
    LerPeriodo(*fmePeriodo1, p.DataIni, p.DataFin);
    const bool porProduto = radPorProduto->isChecked();
    const bool analitico = radAnalitico->isChecked();
    p.Variante = porProduto ? (analitico ? TVariante::PorProdutoAnalitico : TVariante::PorProdutoSintetico)
                            : (analitico ? TVariante::PorPedidoAnalitico : TVariante::PorPedidoSintetico);
    if (porProduto && !edtCodProduto->Text().trimmed().isEmpty()) {
        edtCodProdutoExit();
        // A code not found would print every product under a filter the
        // user believes in: refuse it instead.
        if (FProduto.isEmpty()) {
            edtCodProduto->setFocus();
            throw uAppCore::EValidationError(
                QString::fromUtf8("Produto não cadastrado. Informe um produto válido ou deixe o código em branco."));
        }
        p.Produto = FProduto;
    }
    if (!porProduto && !edtNumPed->Text().trimmed().isEmpty()) {
        bool ok = false;
        p.NumeroPedido = edtNumPed->Text().trimmed().toInt(&ok);
        if (!ok || p.NumeroPedido < 0) {
            edtNumPed->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe o número do pedido só com algarismos."));
        }
    }
    p.Impressora = radImpressora->isChecked();
    TCabecalho c;
    if (EmpresaAtual) {
        c.RazaoSocial = EmpresaAtual->GetNome();
        c.Endereco = EmpresaAtual->GetDataSet().FieldByName(QStringLiteral("AENDERECO")).AsString();
    }
    c.Agora = Now();
    c.TextoIni = FormatDateTime(QStringLiteral("dd/mm/yyyy"), p.DataIni);
    c.TextoFin = FormatDateTime(QStringLiteral("dd/mm/yyyy"), p.DataFin);
    // The output goes back to the viewer whatever happens next.
    radVideo->setChecked(true);
    QByteArray texto;
    {
        TCursorGuard ampulheta;
        texto = Gerar(p, c);
    }
    if (texto.isEmpty()) {
        MostrarAviso(QString::fromUtf8("Não há registros neste período"));
        return;
    }
    QTemporaryFile arquivo(QDir::temp().filePath(QStringLiteral("scrXXXXXX")));
    if (!arquivo.open() || arquivo.write(texto) != texto.size() || !arquivo.flush())
        throw EInOutError(QString::fromUtf8("Ocorreu um erro criando arquivo temporário"));
    arquivo.close();
    if (p.Impressora)
        ImprimirArquivoTexto(arquivo.fileName(), QString());
    else
        TfrmDlgVisualizaRelatorio::Visualizar(arquivo.fileName(), 137, ovrNomeArquivoNoTitulo);
}

void TfrmDlgParamRelLucratividade::Abrir() {
    TFormPtr<TfrmDlgParamRelLucratividade> f(TForm::Create<TfrmDlgParamRelLucratividade>());
    f->ShowModal();
}
