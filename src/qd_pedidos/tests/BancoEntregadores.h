// Three delivery persons of company "1" (the third inactive) on the fixture
// TBase gives: the settings' one for the object, the sale counter's for its
// search screen.
#pragma once

#include <QString>

template <class TBase>
class TBancoEntregadores : public TBase {
protected:
    TBancoEntregadores() {
        this->DefinirEmpresa("1", QStringLiteral("SP"));
        const char* const linhas[] = {
            "1, 'JOSE ENTREGAS', 'ZE', '19999990000', 'F'",
            "2, 'MARIA MOTO', 'MARIA', '19999990001', 'F'",
            "3, 'JOAO PARADO', 'JOAO', '19999990002', 'T'",  // inactive
        };
        for (const char* l : linhas)
            this->Executar(QStringLiteral("insert into entregadores (acodentregador, anome, aapelido, afone, inativo, "
                                          "acodempresa) values (%1, '1')")
                               .arg(QString::fromLatin1(l)));
        this->Executar(QStringLiteral("set generator ENTREGADORES_IDGEN to 3"));
    }
};
