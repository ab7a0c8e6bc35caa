#include "uCodigosECFFormasPgto.h"

#include <DB.h>
#include <IBDatabase.h>
#include <System.h>
#include <dmConnection.h>

#include <QString>

namespace uCodigosECFFormasPgto_impl {

const char* const SelectFormasPgto =
    "select f.pagamento codigo, f.caixa_id, fp.descricao, case fp.permite_tef when 'T' then 'Sim' else 'Não' end "
    "permite_tef, case fp.permite_troco when 'T' then 'Sim' else 'Não' end permite_troco, ecf.marca, ecf.modelo, "
    "ecf.tipo, ecf.num_serie, f.acodecf from formas_pgto fp inner join formpgto f on (fp.codigo = f.pagamento) "
    "inner join estacoes e on (f.caixa_id = e.id) inner join ecf ecf on (e.ecf_id = ecf.id) where "
    "(bin_and(fp.flags, 2) = 0) and (f.caixa_id = :id) and (fp.linativo = 'F') order by fp.codigo";

}  // namespace uCodigosECFFormasPgto_impl

TCodigosECFFormasPgto::TCodigosECFFormasPgto() {
    qryFormasPgto.setObjectName(QStringLiteral("qryFormasPgto"));
    const TDBContext ctx = TDBContext::Compartilhado();
    qryFormasPgto.SetDatabase(ctx.Database);
    qryFormasPgto.SetTransaction(ctx.Transaction);
    qryFormasPgto.SQL().SetText(QString::fromUtf8(uCodigosECFFormasPgto_impl::SelectFormasPgto));
    qryFormasPgto.AfterOpen = [this](TDataSet&) { qryFormasPgtoAfterOpen(); };
    dspFormasPgto.setObjectName(QStringLiteral("dspFormasPgto"));
    dspFormasPgto.SetUpdateMode(upWhereKeyOnly);
    dspFormasPgto.OnGetTableName = [](QObject*, TDataSet&, QString& Tabela) { Tabela = QStringLiteral("FORMPGTO"); };
}

void TCodigosECFFormasPgto::Gravar(TClientDataSet& Formas, IConnectionSession& Sessao) {
    // The shared transaction only reads: the codes go in the save's own.
    TIBTransaction* compartilhada = qryFormasPgto.Transaction();
    qryFormasPgto.SetTransaction(&Sessao.GetTransaction());
    const int erros = Formas.ApplyUpdates(0);
    qryFormasPgto.SetTransaction(compartilhada);
    if (erros > 0) Abort();
}

void TCodigosECFFormasPgto::qryFormasPgtoAfterOpen() {
    for (const auto& campo : qryFormasPgto.Fields()) {
        const QString nome = campo->FieldName().toUpper();
        if (nome == QLatin1String("CAIXA_ID") || nome == QLatin1String("CODIGO"))
            campo->SetProviderFlags(TProviderFlags(pfInKey) | pfInWhere);
        else if (nome == QLatin1String("ACODECF"))
            campo->SetProviderFlags(pfInUpdate);
        else
            campo->SetProviderFlags({});
    }
}
