// Query criteria saved as JSON and read back (saved searches, the report
// server): the text decides only which registered classes are built and the
// values they bind, never the SQL's shape beyond plain column names.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uCriteriaImpl.h>

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    static const bool registradas = (RegistrarClassesCriteria(), true);
    (void)registradas;

    const QJsonDocument doc = QJsonDocument::fromJson(QdFuzz::Bytes(Dados, Tamanho));
    if (!doc.isObject()) return 0;
    const QJsonObject json = doc.object();
    try {
        auto criteria = std::make_shared<TCriteria>();
        criteria->FromJSON(json);
        criteria->GetSQL();
        QJsonObject saida;
        criteria->ToJSON(saida);
    } catch (const Exception&) {
    }
    try {
        ICriterionPtr c = TCriterionFactory::CriarDoJSON(json);
        if (c) {
            QJsonObject saida;
            c->ToJSON(saida);
        }
    } catch (const Exception&) {
    }
    return 0;
}
