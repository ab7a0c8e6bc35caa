#include "dmBairros.h"

#include <dmConsulta.h>
#include <uSQLNegocio.h>

#include <Variants.h>

TBairros::TBairros(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(
        QStringLiteral("select b.*, cd.cidade_descricao\nfrom bairro b\n"
                       "left join cidade cd on (cd.cidade_cod_ibge = b.cidade_cod_ibge)"));
    qryDados.Campos = QStringLiteral("b.*, cd.cidade_descricao");
    qryDados.Tabelas = QStringLiteral("bairro b left join cidade cd on (cd.cidade_cod_ibge = b.cidade_cod_ibge)");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("bairro"),
                       QStringLiteral("BAIRRO_ID BAIRRO_DESCRICAO CIDADE_COD_IBGE").split(u' '),
                       QStringLiteral("BAIRRO_ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TBairros::~TBairros() {
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TBairros::FindByKey(const QVariant& Key) {
    const QString texto = VarIsNull(Key) ? QString() : VarToStr(Key).trimmed();
    if (texto.isEmpty()) return AbrirComCondicoes({QStringLiteral("b.bairro_id is null")});
    return AbrirComCondicoes({QStringLiteral("b.bairro_id = :bairro_id")}, {{QStringLiteral("bairro_id"), texto}});
}

bool TBairros::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    return AbrirTodos(Ordem);
}

bool TBairros::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("bairro"), QStringLiteral("bairro_id"), VarToStr(Key));
}

void TBairros::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

// A new district's key comes from BAIRRO_GEN, a value already taken skipped,
// as the postal-code look-up does when it stores a district.
void TBairros::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("BAIRRO_ID"));
    if (!id.IsNull()) return;
    id.SetAsInteger(ProximaChaveLivre([this] { return NovaConsultaNoContexto(); }, QStringLiteral("BAIRRO_GEN"),
                                      QStringLiteral("bairro"), QStringLiteral("bairro_id")));
}
