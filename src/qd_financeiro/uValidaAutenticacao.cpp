#include "uValidaAutenticacao.h"

#include <SysUtils.h>
#include <uCriptor.h>

#include <QStringList>

namespace uValidaAutenticacao_impl {

// TStrings.DelimitedText with "-" as the delimiter: blanks end a piece too,
// and a piece in double quotes is taken whole.
QStringList Pedacos(const QString& Texto) {
    QStringList pedacos;
    QString atual;
    bool aspas = false, temPedaco = false;
    for (const QChar c : Texto) {
        if (aspas) {
            if (c == u'"') aspas = false;
            else atual += c;
        } else if (c == u'"') {
            aspas = temPedaco = true;
        } else if (c == u'-' || c.isSpace()) {
            if (temPedaco || c == u'-') pedacos << atual;
            atual.clear();
            temPedaco = false;
        } else {
            atual += c;
            temPedaco = true;
        }
    }
    if (temPedaco || Texto.endsWith(u'-')) pedacos << atual;
    return pedacos;
}

}  // namespace uValidaAutenticacao_impl

bool TValidadorAutenticacao::ValidarTexto(const QString& Texto, QString& Documento) {
    const QStringList pedacos = uValidaAutenticacao_impl::Pedacos(Texto);
    const QString marcador = QLatin1String(MarcadorAutenticacao);
    Documento.clear();
    if (pedacos.size() < 3 || pedacos.first() != marcador || pedacos.last() != marcador) return false;
    Documento = pedacos.mid(1, pedacos.size() - 2).join(u'-');
    return true;
}

bool TValidadorAutenticacao::Validar(const QString& Chave, QString& Documento) {
    Documento.clear();
    if (!Criptor) return false;
    try {
        return ValidarTexto(Criptor->Decifrar(Chave), Documento);
    } catch (const Exception&) {
        // A code that is not hex pairs is simply not genuine.
        return false;
    }
}
