#include "dmFormasPgto.h"

#include "uSQLNegocio.h"

#include <Variants.h>

TFormasPgto* FormasPgto = nullptr;

namespace dmFormasPgto_impl {

const QString CondicaoSemSistema = QStringLiteral("bin_and(f.flags, 2) = 0");

}  // namespace dmFormasPgto_impl

TFormasPgto::TFormasPgto(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select f.* from formas_pgto f"));
    qryDados.Campos = QStringLiteral("f.*");
    qryDados.Tabelas = QStringLiteral("formas_pgto f");
}

bool TFormasPgto::FindByKey(const QVariant& Key) {
    using namespace dmFormasPgto_impl;
    QStringList condicoes;
    if (OcultarSistema) condicoes << CondicaoSemSistema;
    if (VarIsNull(Key)) return AbrirComCondicoes(condicoes << QStringLiteral("f.codigo is null"));
    // A typed code longer than the column finds nothing instead of raising.
    const QString codigo = VarToStr(Key);
    condicoes << QStringLiteral("f.codigo = ") + ParametroTexto(QStringLiteral("codigo"), codigo);
    return AbrirComCondicoes(condicoes, {{QStringLiteral("codigo"), codigo}});
}

bool TFormasPgto::FindAll(const QString& Ordem, int Flags) {
    using namespace dmFormasPgto_impl;
    QStringList condicoes;
    QVariantMap parametros;
    if (Flags != -1) {
        condicoes << QStringLiteral("bin_and(f.flags, :flags) <> 0");
        parametros.insert(QStringLiteral("flags"), Flags);
    }
    if (SomenteAtivos) condicoes << QStringLiteral("f.linativo = 'F'");
    if (OcultarSistema) condicoes << CondicaoSemSistema;
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes(condicoes, parametros);
}

bool TFormasPgto::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("FORMAS_PGTO"), QStringLiteral("CODIGO"), VarToStr(Key));
}

QString TFormasPgto::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsString(); }

QString TFormasPgto::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }

bool TFormasPgto::GetInativo() { return FieldByName(QStringLiteral("linativo")).AsString() == u"T"; }

bool TFormasPgto::TemFlag(int Mascara) { return (FieldByName(QStringLiteral("flags")).AsInteger() & Mascara) != 0; }

bool TFormasPgto::EDoSistema() { return TemFlag(FlagSistema); }

bool TFormasPgto::EAVista() { return TemFlag(FlagAVista); }

bool TFormasPgto::ECartao() { return TemFlag(FlagCartao); }
