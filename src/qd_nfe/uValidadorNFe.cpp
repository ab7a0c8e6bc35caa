#include "uValidadorNFe.h"

namespace uValidadorNFe {

bool TValidador::CorrespondeMascara(const QString& Texto, const QString& Mascara) {
    if (Texto.size() != Mascara.size()) return false;
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const bool digito = Texto[i] >= u'0' && Texto[i] <= u'9';
        if (Mascara[i] == u'9' ? !digito : Texto[i] != Mascara[i]) return false;
    }
    return true;
}

int TValidador::SomaPesos(const QString& Texto, int PesoInicial, int PesoFinal) {
    int soma = 0;
    int peso = PesoInicial;
    for (qsizetype i = Texto.size() - 1; i >= 0; --i) {
        const QChar c = Texto[i];
        if (c == u'-' || c == u'.' || c == u'/') continue;
        soma += c.digitValue() * peso;
        peso = peso == PesoFinal ? PesoInicial : peso + 1;
    }
    return soma;
}

QChar TValidador::DigitoVerificador(int Soma) {
    const int resto = Soma % 11;
    return resto < 2 ? QLatin1Char('0') : QChar(u'0' + (11 - resto));
}

bool TValidador::ValidarCNPJ(const QString& CNPJ) {
    const QString formatado = QStringLiteral("99.999.999/9999-99");
    QString texto = CNPJ;
    if (CorrespondeMascara(CNPJ, QStringLiteral("99999999999999")))
        texto = CNPJ.left(2) + u'.' + CNPJ.mid(2, 3) + u'.' + CNPJ.mid(5, 3) + u'/' + CNPJ.mid(8, 4) + u'-' +
                CNPJ.mid(12, 2);
    if (!CorrespondeMascara(texto, formatado)) return false;
    return DigitoVerificador(SomaPesos(texto.left(15), 2, 9)) == texto[16] &&
           DigitoVerificador(SomaPesos(texto.left(17), 2, 9)) == texto[17];
}

}  // namespace uValidadorNFe
