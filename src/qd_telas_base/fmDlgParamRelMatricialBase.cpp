/*
 * Asks for a page range and a destination, then hands over to the descendant's GerarRelatorio,
 * which can pass its finished text to EmitirTexto for printing or preview. The range edits are
 * enabled only while the page option is chosen, and fall back to 1 and 9999 otherwise. Ok has no
 * modal result, so the dialog remains open after each run.
 */
#include "fmDlgParamRelMatricialBase.h"

#include "fmDlgVisualizaRelatorio.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelMatricialBase_impl {

// The up-down arrows beside a numeric edit: each click moves its number by
// one inside Min..Max.
class TUpDown : public QWidget {
public:
    // Edit is only pointed to, not owned: here it is a sibling under the same group box. Min must
    // not be above Max, since std::clamp requires it.
    TUpDown(QWidget* Parent, const QString& Nome, TztEdit* Edit, int Min, int Max)
        : QWidget(Parent), FEdit(Edit), FMin(Min), FMax(Max) {
        setObjectName(Nome);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const auto& [seta, passo] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
            auto* b = new QToolButton(this);
            b->setArrowType(seta);
            b->setFixedSize(15, 11);
            // Without this a click on an arrow would take the focus away from the edit.
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoRepeat(true);
            // A structured binding cannot be captured by a lambda in C++17, hence the plain copy.
            const int p = passo;
            Ligar(b, &QToolButton::clicked, this, [this, p] { Mover(p); });
            layout->addWidget(b);
        }
    }
    // Text that is not a number counts as FMin before the step. With the range 1 to 9999, an empty
    // edit goes to 2 on an up click and stays at 1 on a down click, since 1 - 1 = 0 is clamped;
    // 9999 stays put on an up click.
    void Mover(int Passo) {
        bool ok = false;
        const int atual = FEdit->text().toInt(&ok);
        FEdit->setText(QString::number(std::clamp((ok ? atual : FMin) + Passo, FMin, FMax)));
    }

private:
    TztEdit* FEdit;
    int FMin, FMax;
};

}  // namespace fmDlgParamRelMatricialBase_impl

TfrmDlgParamRelMatricialBase::TfrmDlgParamRelMatricialBase(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    using fmDlgParamRelMatricialBase_impl::TUpDown;
    setObjectName(QStringLiteral("frmDlgParamRelMatricialBase"));
    SetCaption(QStringLiteral("Relatório Matricial"));
    SetClientSize(266, 227);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 6, 8, 2);
    layout->setSpacing(6);

    grpIntervalo = new QGroupBox(QStringLiteral("Intervalo de Impressão"), Corpo());
    grpIntervalo->setObjectName(QStringLiteral("grpIntervalo"));
    auto* grade = new QGridLayout(grpIntervalo);
    grade->setContentsMargins(8, 4, 8, 6);
    grade->setHorizontalSpacing(4);
    radTudo = new QRadioButton(QStringLiteral("T&udo"), grpIntervalo);
    radTudo->setObjectName(QStringLiteral("radTudo"));
    radTudo->setChecked(true);
    radPaginas = new QRadioButton(QStringLiteral("Pá&ginas de"), grpIntervalo);
    radPaginas->setObjectName(QStringLiteral("radPaginas"));
    auto novoEdit = [&](const char* Nome, const QString& Texto) {
        auto* e = new TztEdit(grpIntervalo, QString::fromLatin1(Nome));
        e->SetEditStyle(esInteger);
        e->SetAlignment(taRightJustify);
        e->setText(Texto);
        e->setFixedWidth(40);
        return e;
    };
    edtPag_Ini = novoEdit("edtPag_Ini", QStringLiteral("1"));
    udPag_Ini = new TUpDown(grpIntervalo, QStringLiteral("udPag_Ini"), edtPag_Ini, 1, 9999);
    lblA = new QLabel(QStringLiteral("a"), grpIntervalo);
    lblA->setObjectName(QStringLiteral("lblA"));
    edtPag_Fin = novoEdit("edtPag_Fin", QStringLiteral("9999"));
    udPag_Fin = new TUpDown(grpIntervalo, QStringLiteral("udPag_Fin"), edtPag_Fin, 1, 9999);
    grade->addWidget(radTudo, 0, 0, 1, 6);
    grade->addWidget(radPaginas, 1, 0);
    grade->addWidget(edtPag_Ini, 1, 1);
    grade->addWidget(udPag_Ini, 1, 2);
    grade->addWidget(lblA, 1, 3);
    grade->addWidget(edtPag_Fin, 1, 4);
    grade->addWidget(udPag_Fin, 1, 5);
    // The empty seventh column takes the spare width and keeps the range controls together at the
    // left.
    grade->setColumnStretch(6, 1);
    layout->addWidget(grpIntervalo);

    grpDirecionamento = new QGroupBox(QStringLiteral("Direcionamento de Impressão"), Corpo());
    grpDirecionamento->setObjectName(QStringLiteral("grpDirecionamento"));
    auto* direcao = new QHBoxLayout(grpDirecionamento);
    direcao->setContentsMargins(8, 4, 8, 6);
    radVisualizar = new QRadioButton(QStringLiteral("&Visualizar"), grpDirecionamento);
    radVisualizar->setObjectName(QStringLiteral("radVisualizar"));
    radVisualizar->setChecked(true);
    radImprimir = new QRadioButton(QStringLiteral("Im&primir"), grpDirecionamento);
    radImprimir->setObjectName(QStringLiteral("radImprimir"));
    direcao->addWidget(radVisualizar);
    direcao->addWidget(radImprimir);
    direcao->addStretch();
    layout->addWidget(grpDirecionamento);
    layout->addStretch();

    // radTudo was checked before its signal was connected, so the first disabling of the range
    // edits has to be done by hand.
    radIntervaloClick();
    // One connection is enough: the two buttons exclude each other, so radTudo toggles on either
    // choice.
    Ligar(radTudo, &QRadioButton::toggled, this, &TfrmDlgParamRelMatricialBase::radIntervaloClick);
    // Takes away the mrOk set by the base; otherwise the click would close the dialog as well as
    // run the report.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelMatricialBase::btnOkClick);
}

// Going back to the whole report discards a typed range: with 3 and 7 in the edits, choosing
// radTudo puts 1 and 9999 back, so GerarRelatorio can read the edits in both cases.
void TfrmDlgParamRelMatricialBase::radIntervaloClick() {
    const bool paginas = radPaginas->isChecked();
    if (!paginas) {
        edtPag_Ini->setText(QStringLiteral("1"));
        edtPag_Fin->setText(QStringLiteral("9999"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{edtPag_Ini, udPag_Ini, edtPag_Fin, udPag_Fin})
        w->setEnabled(paginas);
}

void TfrmDlgParamRelMatricialBase::btnOkClick() {
    TCursorGuard ampulheta;
    // Disabled while the report runs, so that a second click cannot start another one on top of
    // it.
    btnOk->setEnabled(false);
    // Ok comes back even when the report fails; the error goes on up.
    struct TReativar {
        QWidget* Botao;
        ~TReativar() { Botao->setEnabled(true); }
    } reativar{btnOk};
    GerarRelatorio(radImprimir->isChecked());
}

// Writes the text to a temporary file and passes its name on. The file lives as long as the local
// object, so whoever receives the name must be done with it on return.
void TfrmDlgParamRelMatricialBase::EmitirTexto(const QByteArray& Texto, bool Imprimir) {
    if (Texto.isEmpty()) {
        MessageBox(QStringLiteral("Não há dados a imprimir"), QStringLiteral("Imprimindo..."),
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Readable by this user only, and removed when it goes out of scope.
    QTemporaryFile arquivo(QDir::temp().filePath(QStringLiteral("scrXXXXXX")));
    // A short write or a failed flush, as on a full disk, counts as an error, so a truncated
    // report is not printed or shown.
    if (!arquivo.open() || arquivo.write(Texto) != Texto.size() || !arquivo.flush())
        throw EInOutError(QStringLiteral("Ocorreu um erro criando arquivo temporário"));
    // Closing releases the handle before the file is opened by name; QTemporaryFile deletes it
    // only in its destructor.
    arquivo.close();
    if (Imprimir)
        ImprimirArquivoTexto(arquivo.fileName(), QString());
    else
        TfrmDlgVisualizaRelatorio::Visualizar(arquivo.fileName(), 137, ovrNomeArquivoNoTitulo);
}
