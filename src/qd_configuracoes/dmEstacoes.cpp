#include "dmEstacoes.h"

#include <dmConsulta.h>
#include <uAppCore.h>

#include <Variants.h>

#include <QStringList>

namespace dmEstacoes_impl {

// The columns of estacoes, in the order the update statements list them.
constexpr const char16_t* Colunas[] = {
    u"ID",
    u"ACODEMPRESA",
    u"COMPUTER_NAME",
    u"CONTA_ID_ABERTURA_CX",
    u"DATA_ABERT_CX",
    u"DTEMPO_ENV",
    u"DTEMPO_REC",
    u"DULT_ENV",
    u"DULT_REC",
    u"ECF_ID",
    u"ESTAGIO_ABERT_CX",
    u"ESTAGIO_FECHAM_CX",
    u"FULL_PATH",
    u"NOME_DESC",
    u"NREG_ENV",
    u"NREG_REC",
    u"NUMERO_SERIE",
    u"OBSERVACOES",
    u"PERFIL_ID",
    u"RZ_ID",
    u"SETOR_ID",
    u"STATUS",
    u"TIPO",
    u"TIPO_ECF",
    u"ULT_CUPOM_NF",
    u"VR_SUPRIM_CX",
};

QStringList ListaColunas(const QString& Prefixo) {
    QStringList lista;
    for (const char16_t* c : Colunas) lista << Prefixo + QString::fromUtf16(c);
    return lista;
}

QString TextoModify() {
    QStringList linhas{QStringLiteral("update estacoes"), QStringLiteral("set")};
    const QStringList colunas = ListaColunas(QString());
    for (qsizetype i = 0; i < colunas.size(); ++i)
        linhas << QStringLiteral("  %1 = :%1%2").arg(colunas[i], i + 1 < colunas.size() ? u"," : u"");
    linhas << QStringLiteral("where") << QStringLiteral("  ID = :OLD_ID");
    return linhas.join(u'\n');
}

QString TextoInsert() {
    return QStringList{QStringLiteral("insert into estacoes"),
                       QStringLiteral("  (") + ListaColunas(QString()).join(QStringLiteral(", ")) + u')',
                       QStringLiteral("values"),
                       QStringLiteral("  (") + ListaColunas(QStringLiteral(":")).join(QStringLiteral(", ")) + u')'}
        .join(u'\n');
}

}  // namespace dmEstacoes_impl

TEstacoes::TEstacoes(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from estacoes"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("ESTACOES");
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("Select *\nfrom estacoes \nwhere\n  ID = :ID"));
    IBUpdateSQL1.ModifySQL().SetText(dmEstacoes_impl::TextoModify());
    IBUpdateSQL1.InsertSQL().SetText(dmEstacoes_impl::TextoInsert());
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from estacoes\nwhere\n  ID = :OLD_ID"));
}

bool TEstacoes::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("id"), VarIsNull(Key) ? QVariant() : QVariant(VarToInt(Key)));
}

bool TEstacoes::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcoes);
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    qryDados.MontarSQL();
    ds.Open();
    return !ds.IsEmpty();
}

// The key is compared as text, as the old statement did ("id = '7'"); the
// server converts it, so a key that is no number fails there.
bool TEstacoes::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("estacoes"), QStringLiteral("id"), VarToStr(Key));
}

void TEstacoes::VerificarEstacao(int Id) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select * from estacoes where id = :id"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    Q->Open();
    if (Q->IsEmpty())
        throw EOperacaoInvalida(QStringLiteral("Não é possível continuar. A estação não está registrada no sistema"));
    if (Q->FieldByName(QStringLiteral("setor_id")).IsNull())
        throw EOperacaoInvalida(QStringLiteral("Não é possível continuar. A estação não está ligada a um setor"));
    Q->Close();
}
