// The file (or folder) line the exchange dialogs share: a read-only edit
// with its "..." button beside it.
#pragma once

#include <StdCtrls.h>

#include <QHBoxLayout>
#include <QLineEdit>

namespace EscolhaArquivo {

inline QHBoxLayout* NovaLinha(QWidget* Pai, QLineEdit*& Edit, TSpeedButton*& Botao, const QString& NomeEdit) {
    auto* linha = new QHBoxLayout;
    Edit = new QLineEdit(Pai);
    Edit->setObjectName(NomeEdit);
    Edit->setReadOnly(true);
    Botao = new TSpeedButton(Pai, QStringLiteral("spdFindArquivoQD"));
    Botao->SetCaption(QStringLiteral("..."));
    linha->addWidget(Edit, 1);
    linha->addWidget(Botao);
    return linha;
}

}  // namespace EscolhaArquivo
