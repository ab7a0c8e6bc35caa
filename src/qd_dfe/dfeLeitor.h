// XML read as plain text: a group cut out of the text by tag name and
// occurrence, then typed field values and attribute values of that group.
#pragma once

#include "KitXmlBase.h"

#include <Classes.h>

#include <QString>
#include <QVariant>

class TLeitor {
public:
    TLeitor();

    // Arquivo becomes the file's UTF-8 text; false when it can't be read.
    bool CarregarArquivo(const QString& NomeArquivo);
    // Cuts the Ocorrencia-th group TAG ... </TagFim> (TagFim empty: TAG) out
    // of the group last cut at level Nivel - 1 (level 0 is Arquivo), keeps it
    // at level Nivel and in Grupo and returns it; empty when there is none.
    QString rExtrai(int Nivel, const QString& TAG, const QString& TagFim = QString(), int Ocorrencia = 1);
    // The typed value of field TAG of Grupo; when TagFim is given, a <TagFim>
    // before the field's opening tag means the field is absent. Raises
    // EKitException for a kind this reader has no form for.
    QVariant rCampo(TKitTipoCampo Tipo, const QString& TAG, const QString& TagFim = QString());
    // The value of attribute Atributo in Grupo, looked for after TAG when given.
    QString rAtributo(const QString& Atributo, const QString& TAG = QString());
    // One-based position of the last occurrence of Texto in Em; 0 when none.
    static int PosUltimo(const QString& Texto, const QString& Em);

    QString Arquivo;
    QString Grupo;
    // The decimal kinds hold digits without separator.
    bool FloatIsIntString = false;

private:
    TStringList Niveis;  // twelve levels: 0 the whole text, n the group last cut at level n
};
