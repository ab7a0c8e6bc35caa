#include "dmCidades.h"

#include "dmRegioes.h"

#include <uAppCore.h>

#include <Variants.h>

namespace dmCidades_impl {

// Text compared as text of its own length, so a value longer than the column
// matches no row instead of raising "string right truncation".
QString ParametroTexto(const QString& Nome, const QString& Valor) {
    return QStringLiteral("cast(:%1 as varchar(%2))").arg(Nome).arg(qMax<qsizetype>(1, Valor.size()));
}

}  // namespace dmCidades_impl

TCidades::TCidades(QObject* Owner, TDBContext Ctx) : TCodDescBizObj(Owner, Ctx) {
    CampoCodigo = QStringLiteral("id");
    qryDados.SQL().SetText(QStringLiteral("select * from cidade"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("cidade");
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("select * from cidade\nwhere\n  ID = :ID"));
    IBUpdateSQL1.ModifySQL().SetText(
        QStringLiteral("update cidade\nset\n  ID = :ID,\n  CIDADE_DESCRICAO = :CIDADE_DESCRICAO,\n"
                       "  CIDADE_COD_IBGE = :CIDADE_COD_IBGE,\n  UF_COD_IBGE = :UF_COD_IBGE\nwhere\n  ID = :OLD_ID"));
    IBUpdateSQL1.InsertSQL().SetText(
        QStringLiteral("insert into cidade\n  (ID, CIDADE_DESCRICAO, CIDADE_COD_IBGE, UF_COD_IBGE)\nvalues\n"
                       "  (:ID, :CIDADE_DESCRICAO, :CIDADE_COD_IBGE, :UF_COD_IBGE)"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from cidade\nwhere\n  ID = :OLD_ID"));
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
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    qryDados.Ordem = Ordem;
    qryDados.MontarSQL();
    ds.Open();
    return !IsEmpty();
}

bool TCidades::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("cidade"), QStringLiteral("id"), VarToStr(Key));
}

bool TCidades::FindByNomeUF(const QVariant& Nome, int CodUF) {
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    const QString Texto = VarToStr(Nome);
    qryDados.Condicoes.Add(QStringLiteral("cidade_descricao = ") +
                           dmCidades_impl::ParametroTexto(QStringLiteral("nome"), Texto));
    qryDados.Condicoes.Add(QStringLiteral("uf_cod_ibge = :uf"));
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("nome")).SetAsString(Texto);
    qryDados.ParamByName(QStringLiteral("uf")).SetAsInteger(CodUF);
    ds.Open();
    return !IsEmpty();
}

bool TCidades::FindByCodIBGE(const QVariant& Codigo) {
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    const QString Texto = VarToStr(Codigo);
    qryDados.Condicoes.Add(QStringLiteral("cidade_cod_ibge = ") +
                           dmCidades_impl::ParametroTexto(QStringLiteral("codigo"), Texto));
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("codigo")).SetAsString(Texto);
    ds.Open();
    return !IsEmpty();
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

void TCidades::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

// The key comes from CIDADES_GEN when the new row is posted, as the old
// generator field did.
void TCidades::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& Id = DataSet.FieldByName(QStringLiteral("ID"));
    if (Id.IsNull()) Id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("CIDADES_GEN"), 1));
}
