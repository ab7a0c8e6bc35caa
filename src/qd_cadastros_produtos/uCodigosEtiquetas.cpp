#include "uCodigosEtiquetas.h"

#include <Cp1252.h>

QStringList LerCodigosEtiquetas(const QByteArray& Texto) {
    QList<QByteArray> linhas = Texto.split('\n');
    // The text's last line break leaves no line behind it.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    QStringList codigos;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QByteArray linha = linhas[i];
        if (linha.endsWith('\r')) linha.chop(1);
        const QString numero = QString::number(i + 1);
        // Blank in the text's own letters: a line of non-breaking spaces too.
        if (Cp1252::Decode(linha).trimmed().isEmpty())
            throw EArquivoCodigos(QStringLiteral("Linha %1, campo código: o código está em branco").arg(numero));
        for (const char c : linha)
            if (uchar(c) < 32)
                throw EArquivoCodigos(QStringLiteral("Linha %1, campo código: caractere de controle %2 não aceito")
                                          .arg(numero)
                                          .arg(int(uchar(c))));
        if (linha.size() > 14)
            throw EArquivoCodigos(
                QStringLiteral("Linha %1, campo código: o código tem %2 caracteres, o máximo é 14").arg(numero).arg(linha.size()));
        codigos << Cp1252::Decode(linha);
    }
    return codigos;
}
