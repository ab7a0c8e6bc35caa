/*
 * Collects what a projected inventory needs (a base inventory, a description and a final date) and
 * hands it back as a bundle, without creating anything itself. Executar runs the dialog modally
 * and reads the fields only after Ok. A typed code and one picked in the search both end in
 * edtCodigoExit, which looks the base up, fills its read-only description and date and switches Ok
 * on or off. The start date in the bundle is therefore the text that lookup wrote.
 */
#include "fmDlgGerarInventarioProjetado.h"

#include "dmInventario.h"
#include "fmDlgPesquisaInventarios.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TfrmDlgGerarInventarioProjetado::TfrmDlgGerarInventarioProjetado(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    CriarComponentes();
}

void TfrmDlgGerarInventarioProjetado::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgGerarInventarioProjetado"));
    SetCaption(QStringLiteral("Gerar Inventário Projetado"));
    SetClientSize(520, 230);
    // Key preview lets FormKeyDown see F3 while the focus is still in edtCodigo.
    SetKeyPreview(true);
    btnAjuda->hide();
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(10, 10, 10, 4);
    const auto edit = [this](const char* Nome, bool SoLeitura) {
        auto* e = new TztEdit(Corpo(), QString::fromLatin1(Nome));
        if (SoLeitura) {
            // The fields that only the lookup fills also refuse the focus, so Tab passes over
            // them.
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    const auto rotulo = [&](const QString& Texto, QWidget* Buddy, int Linha, int Coluna) {
        auto* l = new QLabel(Texto, Corpo());
        l->setBuddy(Buddy);
        grade->addWidget(l, Linha, Coluna);
    };
    edtCodigo = edit("edtCodigo", false);
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->SetDecimalPlaces(6);
    edtCodigo->SetMaxLength(6);
    edtCodigo->setFixedWidth(70);
    spdPesquisar = new TSpeedButton(Corpo(), QStringLiteral("spdPesquisar"));
    spdPesquisar->SetFlat(true);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdPesquisar->SetGlyph(glifo);
    edtDescricaoBase = edit("edtDescricaoBase", true);
    edtDataBase = edit("edtDataBase", true);
    edtDataBase->setFixedWidth(150);
    edtDescricao = edit("edtDescricao", false);
    edtDescricao->SetMaxLength(40);
    edtDataFinal = edit("edtDataFinal", false);
    edtDataFinal->setFixedWidth(150);

    rotulo(QStringLiteral("&Código"), edtCodigo, 0, 0);
    rotulo(QStringLiteral("Inventário base"), edtDescricaoBase, 0, 1);
    rotulo(QStringLiteral("Data base"), edtDataBase, 0, 2);
    auto* codigo = new QHBoxLayout();
    codigo->addWidget(edtCodigo);
    codigo->addWidget(spdPesquisar);
    codigo->addStretch();
    grade->addLayout(codigo, 1, 0);
    grade->addWidget(edtDescricaoBase, 1, 1);
    grade->addWidget(edtDataBase, 1, 2);
    rotulo(QStringLiteral("&Descrição do novo inventário"), edtDescricao, 2, 0);
    rotulo(QStringLiteral("Data &final"), edtDataFinal, 2, 2);
    grade->addWidget(edtDescricao, 3, 0, 1, 2);
    grade->addWidget(edtDataFinal, 3, 2);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(4, 1);

    // The prefix takes 19 of the 40 characters allowed. A date and time written as dd/mm/yyyy
    // hh:nn:ss takes another 19, which makes 38, so a longer prefix would soon pass the limit.
    edtDescricao->SetText(QStringLiteral("INVENT.(PROJ.) EM: ") + DateTimeToStr(Now()));
    // The end of the day, not the current time, so that the default projection takes in the whole
    // of today.
    edtDataFinal->SetText(DateTimeToStr(EndOfTheDay(Now())));
    // Ok stays off until edtCodigoExit has found a base inventory.
    btnOk->setEnabled(false);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgGerarInventarioProjetado::edtCodigoExit);
    Ligar(spdPesquisar, &QToolButton::clicked, this, &TfrmDlgGerarInventarioProjetado::Pesquisar);
}

bool TfrmDlgGerarInventarioProjetado::Executar(IBundlePtr& Parametros) {
    TFormPtr<TfrmDlgGerarInventarioProjetado> f(TForm::Create<TfrmDlgGerarInventarioProjetado>());
    if (f->ShowModal() != mrOk) return false;
    // Read while the dialog still exists. The bundle is shared and holds its own values, so it
    // outlives the form; on cancel the caller's pointer is left as it was.
    Parametros = f->Parametros();
    return true;
}

IBundlePtr TfrmDlgGerarInventarioProjetado::Parametros() const {
    IBundlePtr b = std::make_shared<TBundle>();
    b->SetInteger(QStringLiteral("inventario_base_id"), int(edtCodigo->AsInteger()));
    b->SetString(QStringLiteral("descricao"), edtDescricao->text());
    b->SetString(QStringLiteral("dt_ini"), edtDataBase->text());
    b->SetString(QStringLiteral("dt_fin"), edtDataFinal->text());
    return b;
}

void TfrmDlgGerarInventarioProjetado::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodigo) {
        Key = 0;
        Pesquisar();
        return;
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}

void TfrmDlgGerarInventarioProjetado::edtCodigoExit() {
    const int id = int(edtCodigo->AsInteger());
    // A zero code is not looked up and gives no warning, so the user can pass through the field or
    // cancel the dialog.
    if (id == 0) return;
    QString descricao;
    TDateTime data;
    if (uInventario::LerInventario(id, descricao, data)) {
        edtDescricaoBase->SetText(descricao);
        edtDataBase->SetText(DateTimeToStr(data));
        btnOk->setEnabled(true);
        return;
    }
    // The texts of an earlier base are removed together with Ok, so they can't stand beside a code
    // that was not found.
    btnOk->setEnabled(false);
    edtDescricaoBase->clear();
    edtDataBase->clear();
    MostrarAviso(QStringLiteral("Registro não encontrado"));
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgGerarInventarioProjetado::Pesquisar() {
    // The exit handler is called directly after a choice, so the description, the date and Ok
    // follow at once, without waiting for the user to leave the field.
    if (TfrmDlgPesquisaInventarios::PesquisarCodigo(*edtCodigo)) edtCodigoExit();
}
