#include "dmCidades.h"

#include "dmRegioes.h"
#include "uSQLNegocio.h"

#include <dmConsulta.h>
#include <uAppCore.h>

#include <Variants.h>

TCidades::TCidades(QObject* Owner, TDBContext Ctx) : TCodDescBizObj(Owner, Ctx) {
    CampoCodigo = QStringLiteral("id");
    qryDados.SQL().SetText(QStringLiteral("select * from cidade"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("cidade");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("cidade"),
                       QStringLiteral("ID CIDADE_DESCRICAO CIDADE_COD_IBGE UF_COD_IBGE").split(u' '),
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TCidades::~TCidades() {
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TCidades::FindByKey(const QVariant& Key) {
    const QString Texto = VarToStr(Key);
    return AbrirPorChave(QStringLiteral("id"), Texto.isEmpty() ? QVariant() : QVariant(Texto));
}

bool TCidades::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    return AbrirTodos(Ordem);
}

bool TCidades::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("cidade"), QStringLiteral("id"), VarToStr(Key));
}

bool TCidades::FindByNomeUF(const QVariant& Nome, int CodUF) {
    const QString Texto = VarToStr(Nome);
    return AbrirComCondicoes({QStringLiteral("cidade_descricao = ") + ParametroTexto(QStringLiteral("nome"), Texto),
                              QStringLiteral("uf_cod_ibge = :uf")},
                             {{QStringLiteral("nome"), Texto}, {QStringLiteral("uf"), CodUF}});
}

bool TCidades::FindByCodIBGE(const QVariant& Codigo) {
    const QString Texto = VarToStr(Codigo);
    return AbrirComCondicoes({QStringLiteral("cidade_cod_ibge = ") + ParametroTexto(QStringLiteral("codigo"), Texto)},
                             {{QStringLiteral("codigo"), Texto}});
}

bool TCidades::FindByUF(int CodUF) {
    qryDados.Ordem = QStringLiteral("cidade_descricao");
    const bool achou = AbrirComCondicoes({QStringLiteral("uf_cod_ibge = :uf")}, {{QStringLiteral("uf"), CodUF}});
    qryDados.Ordem.clear();
    return achou;
}

void TCidades::GetCidadeDescricao(QString& Texto) {
    Texto = FieldByName(QStringLiteral("cidade_descricao")).AsString();
}

int TCidades::GetUFCodIBGE() { return FieldByName(QStringLiteral("uf_cod_ibge")).AsInteger(); }

void TCidades::ValidarMunicipio(const QString& CodMunicipio, quint8 CodUF) {
    if (CodMunicipio == u"9999999" && CodUF == 99) return;  // abroad
    if (CodMunicipio.trimmed().isEmpty()) return;
    TCidades Cidades;
    if (!Cidades.FindByCodIBGE(CodMunicipio.toUpper()))
        throw uAppCore::EValidationError(QString::fromUtf8("Município não encontrado"));
    if (Cidades.GetUFCodIBGE() != CodUF)
        throw uAppCore::EValidationError(QString::fromUtf8("O município não corresponde a UF informada"));
}

bool TCidades::ExisteMunicipioNaUF(const QString& Nome, const QString& UF) {
    TCidades Cidades;
    TRegioes Regioes;
    if (!Regioes.FindByKey(UF) || Nome.trimmed().isEmpty()) return false;
    QVariant CodUF;
    Regioes.GetCodUF(CodUF);
    if (VarIsNull(CodUF)) return false;
    const int Codigo = VarToInt(CodUF);
    return Cidades.FindByNomeUF(Nome.toUpper(), Codigo) && Cidades.GetUFCodIBGE() == Codigo;
}

bool TCidades::ExisteCidade(const QString& Nome) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from cidade where cidade_descricao = :cidade"));
    Q->ParamByName(QStringLiteral("cidade")).SetAsString(Nome);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

void TCidades::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

// The key comes from CIDADES_GEN when the new row is posted, as the old
// generator field did; a value a loaded city already holds is skipped.
void TCidades::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& Id = DataSet.FieldByName(QStringLiteral("ID"));
    if (Id.IsNull())
        Id.SetAsInteger(ProximaChaveLivre([this] { return NovaConsultaNoContexto(); }, QStringLiteral("CIDADES_GEN"),
                                          QStringLiteral("cidade"), QStringLiteral("id")));
}
