#include "fmDlgJpegPreview.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <uAppCoreImagens.h>
#include <ztButton.h>

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTemporaryDir>

TfrmDlgJpegPreview::TfrmDlgJpegPreview(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgJpegPreview::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgJpegPreview"));
    SetCaption(QStringLiteral("Pré-visualização"));
    SetClientSize(640, 560);
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(12, 8, 12, 8);
    lblArquivo = new QLabel(Corpo());
    lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    lblArquivo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblTamanho = new QLabel(QStringLiteral("Tamanho"), Corpo());
    lblTamanho->setObjectName(QStringLiteral("lblTamanho"));
    edtTamanho = new TztEdit(Corpo(), QStringLiteral("edtTamanho"));
    edtTamanho->SetOptions(foNumeric);
    edtTamanho->SetMaxLength(3);
    edtTamanho->setFixedWidth(50);
    lblTamanho->setBuddy(edtTamanho);
    lblCompressao = new QLabel(QStringLiteral("Compressão"), Corpo());
    lblCompressao->setObjectName(QStringLiteral("lblCompressao"));
    edtCompressao = new TztEdit(Corpo(), QStringLiteral("edtCompressao"));
    edtCompressao->SetOptions(foNumeric);
    edtCompressao->SetMaxLength(3);
    edtCompressao->setFixedWidth(50);
    lblCompressao->setBuddy(edtCompressao);
    btnVisualizar = new TztButton(Corpo(), QStringLiteral("btnVisualizar"));
    btnVisualizar->SetCaption(QStringLiteral("Visualizar"));
    ScrollBox1 = new QScrollArea(Corpo());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    imgPreview = new QLabel;
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    ScrollBox1->setWidget(imgPreview);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    lblTamanhoArquivo = new QLabel(Corpo());
    lblTamanhoArquivo->setObjectName(QStringLiteral("lblTamanhoArquivo"));

    grade->addWidget(lblArquivo, 0, 0, 1, 8);
    grade->addWidget(lblTamanho, 1, 0);
    grade->addWidget(edtTamanho, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("%"), Corpo()), 1, 2);
    grade->addWidget(lblCompressao, 1, 3);
    grade->addWidget(edtCompressao, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("%"), Corpo()), 1, 5);
    grade->addWidget(btnVisualizar, 1, 6);
    grade->setColumnStretch(7, 1);
    grade->addWidget(ScrollBox1, 2, 0, 1, 8);
    grade->setRowStretch(2, 1);
    grade->addWidget(lblTamanhoArquivo, 3, 0, 1, 8);
    setTabOrder(edtTamanho, edtCompressao);
    setTabOrder(edtCompressao, btnVisualizar);

    Ligar(btnVisualizar, &QPushButton::clicked, this, &TfrmDlgJpegPreview::btnVisualizarClick);
}

void TfrmDlgJpegPreview::btnVisualizarClick() {
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw EFCreateError(QStringLiteral("Não foi possível criar a pasta temporária"));
    const QString previa = pasta.filePath(QFileInfo(FArquivo).completeBaseName() + QStringLiteral(".tmp.jpg"));
    RecomprimirJpeg(FArquivo, previa, StrToInt(edtTamanho->Text()), StrToInt(edtCompressao->Text()));
    QPixmap figura(previa);
    imgPreview->setPixmap(figura);
    imgPreview->resize(figura.size());
    lblTamanhoArquivo->setText(QStringLiteral("Tamanho do arquivo: %1 Kb").arg(QFileInfo(previa).size() / 1024));
}

bool TfrmDlgJpegPreview::Executar(const QString& Arquivo, int& PercTamanho, int& PercCompressao) {
    TFormPtr<TfrmDlgJpegPreview> dialogo(TForm::Create<TfrmDlgJpegPreview>());
    dialogo->FArquivo = Arquivo;
    dialogo->lblArquivo->setText(QDir::toNativeSeparators(Arquivo));
    dialogo->edtTamanho->SetText(IntToStr(PercTamanho));
    dialogo->edtCompressao->SetText(IntToStr(PercCompressao));
    dialogo->btnVisualizarClick();
    if (dialogo->ShowModal() != mrOk) return false;
    PercTamanho = StrToInt(dialogo->edtTamanho->Text());
    PercCompressao = StrToInt(dialogo->edtCompressao->Text());
    return true;
}
