#include "uCadastroPessoas.h"

#include <dmConsulta.h>

#include <DBClient.h>
#include <Resolver.h>
#include <System.h>
#include <Variants.h>

IConsultaPtr ConsultaNoContexto(const TDBContext& Ctx) {
    auto* fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
    Assert(fabrica && Ctx.Database && Ctx.Transaction,
           QStringLiteral("ConsultaNoContexto: no query factory for the object's transaction"));
    return fabrica->NovaConsultaNaTransacao(*Ctx.Database, *Ctx.Transaction);
}

QVariant ValorResultante(TField& Campo) {
    const QVariant v = Campo.NewValue();
    return VarIsEmpty(v) ? Campo.OldValue() : v;
}

QString TextoResultante(TField& Campo) { return VarToStr(ValorResultante(Campo)).trimmed(); }

bool CampoAlterado(TField& Campo) { return !VarIsEmpty(Campo.NewValue()); }

namespace uCadastroPessoas_impl {

struct TColunaVinculada {
    const char* Cliente;
    const char* Fornecedor;
};
const TColunaVinculada ColunasVinculadas[] = {
    {"anome", "arazaosocial"},
    {"aapelido", "afantasia"},
    {"aendereco", "aendereco"},
    {"nnumero", "nnumero"},
    {"abairro", "abairro"},
    {"acidade", "acidade"},
    {"auf", "auf"},
    {"acep", "acep"},
    {"afone", "afone"},
    {"aemail", "aemail"},
    {"arg", "arg"},
    {"acgf", "acgf"},
    {"ind_ie", "ind_ie"},
};

// "update <Tabela> set <col> = :<col> ...  ,where <CampoChave> = :<CampoChave>",
// the old texts' spacing kept.
void Atualizar(const TDBContext& Ctx, TDeltaDataSet& Delta, bool DoCliente, const QString& Tabela,
               const QString& CampoChave, const QVariant& Chave) {
    QStringList atribuicoes;
    QVariantMap valores;
    for (const TColunaVinculada& c : ColunasVinculadas) {
        const QVariant novo = Delta.FieldByName(QLatin1String(DoCliente ? c.Cliente : c.Fornecedor)).NewValue();
        if (VarIsEmpty(novo)) continue;
        const QString destino = QLatin1String(DoCliente ? c.Fornecedor : c.Cliente);
        atribuicoes << QStringLiteral("%1 = :%1 ").arg(destino);
        valores.insert(destino, novo);
    }
    if (atribuicoes.isEmpty()) return;
    IConsultaPtr Q = ConsultaNoContexto(Ctx);
    Q->GetSQL().SetText(QStringLiteral("update ") + Tabela + QStringLiteral(" set ") +
                        atribuicoes.join(QStringLiteral("  ,")) + QStringLiteral("where %1 = :%1").arg(CampoChave));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) Q->ParamByName(it.key()).SetValue(*it);
    Q->ParamByName(CampoChave).SetValue(Chave);
    Q->Execute();
}

}  // namespace uCadastroPessoas_impl

void AtualizarFornecedorVinculado(const TDBContext& Ctx, TDeltaDataSet& DeltaCliente, const QVariant& CodigoCliente) {
    uCadastroPessoas_impl::Atualizar(Ctx, DeltaCliente, true, QStringLiteral("fornecedor"),
                                     QStringLiteral("cliente_id"), CodigoCliente);
}

void AtualizarClienteVinculado(const TDBContext& Ctx, TDeltaDataSet& DeltaFornecedor, const QVariant& CodigoCliente) {
    uCadastroPessoas_impl::Atualizar(Ctx, DeltaFornecedor, false, QStringLiteral("cliente"),
                                     QStringLiteral("acodcliente"), CodigoCliente);
}
