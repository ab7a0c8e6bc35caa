#include "fmDlgParamRelEvolRecLiqVendas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uCamposRelatorios.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelEvolRecLiqVendas::TfrmDlgParamRelEvolRecLiqVendas(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelEvolRecLiqVendas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelEvolRecLiqVendas"));
    SetCaption(QString::fromUtf8("Evolução da Receita Líquida de Vendas no Período"));
    SetClientSize(440, 200);
    // The years make the period; the frame only carries it to the report.
    fmePeriodo1->hide();
    Word ano, mes, dia;
    DecodeDate(Date(), ano, mes, dia);
    auto* g = new QGridLayout;
    const auto editAno = [&](const char* Nome, const QString& Rotulo, int Coluna) {
        auto* e = new TztEdit(Corpo(), QString::fromLatin1(Nome));
        e->SetOptions(foNumeric);
        e->SetMaxLength(4);
        e->setMaximumWidth(60);
        e->SetText(QString::number(ano));
        auto* l = new QLabel(Rotulo, Corpo());
        l->setBuddy(e);
        g->addWidget(l, 0, Coluna);
        g->addWidget(e, 1, Coluna);
        return e;
    };
    edtAnoIni = editAno("edtAnoIni", QStringLiteral("Ano inicial"), 0);
    edtAnoFin = editAno("edtAnoFin", QStringLiteral("Ano Final"), 1);
    chkVendedor = new QCheckBox(QStringLiteral("&Vendedor"), Corpo());
    chkVendedor->setObjectName(QStringLiteral("chkVendedor"));
    edtCodVendedor = new TztEdit(Corpo(), QStringLiteral("edtCodVendedor"));
    edtCodVendedor->SetOptions(foNumeric);
    edtCodVendedor->SetMaxLength(6);
    edtCodVendedor->setMaximumWidth(70);
    edtCodVendedor->SetText(QStringLiteral("000"));
    spdFindVendedor = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindVendedor"), QStringLiteral("Pesquisar (F3)"));
    edtNomeVendedor = CampoDescricao(*Corpo(), QStringLiteral("edtNomeVendedor"));
    g->addWidget(chkVendedor, 2, 0, 1, 2);
    g->addWidget(edtCodVendedor, 3, 0);
    g->addWidget(spdFindVendedor, 3, 1, Qt::AlignLeft);
    g->addWidget(edtNomeVendedor, 3, 2);
    g->setColumnStretch(2, 1);
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->setContentsMargins(12, 8, 12, 4);
    corpo->insertLayout(1, g);

    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, &TfrmDlgParamRelEvolRecLiqVendas::edtCodVendedorExit);
    Ligar(spdFindVendedor, &QToolButton::clicked, this, &TfrmDlgParamRelEvolRecLiqVendas::PesquisarVendedor);
}

void TfrmDlgParamRelEvolRecLiqVendas::edtCodVendedorExit() {
    QString nome;
    if (!TVendedores::ObterNome(edtCodVendedor->Text().trimmed().toInt(), nome)) nome.clear();
    edtNomeVendedor->SetText(nome);
}

void TfrmDlgParamRelEvolRecLiqVendas::PesquisarVendedor() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    edtCodVendedor->SetText(QString::number(codigo));
    edtNomeVendedor->SetText(nome);
}

void TfrmDlgParamRelEvolRecLiqVendas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodVendedor) {
        PesquisarVendedor();
        Key = 0;
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelEvolRecLiqVendas::Executar() {
    const int anoIni = edtAnoIni->Text().trimmed().toInt();
    const int anoFin = edtAnoFin->Text().trimmed().toInt();
    const int vendedor = edtCodVendedor->Text().trimmed().toInt();
    const auto erro = [](const char* Texto) {
        MessageBox(QString::fromUtf8(Texto), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
    };
    QString nome;
    if (anoIni > anoFin) return erro("Ano inicial não pode ser posterior ao ano final");
    if (anoFin - anoIni + 1 > 10) return erro("O período não pode ser superior a 10 anos");
    // A code is checked even when the box is not: the user typed it.
    if (vendedor != 0 && !TVendedores::ObterNome(vendedor, nome))
        return erro("Informe um vendedor válido e tente novamente");
    TDateTime ini, fin;
    if (!TryEncodeDate(Word(anoIni), 1, 1, ini) || !TryEncodeDate(Word(anoFin), 12, 31, fin))
        return erro("Ano inválido");
    fmePeriodo1->SetDataInicial(QVariant::fromValue(ini));
    fmePeriodo1->SetDataFinal(QVariant::fromValue(fin));
    TfrmDlgParamRelPeriodo::Executar();
}

void TfrmDlgParamRelEvolRecLiqVendas::ObterParametros(QVariant& Parametros) {
    Parametros =
        QVariantList{chkVendedor->isChecked() ? QVariant(edtCodVendedor->Text().trimmed().toInt()) : QVariant()};
}
