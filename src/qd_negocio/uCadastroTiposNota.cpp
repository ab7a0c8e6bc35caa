#include "uCadastroTiposNota.h"

#include "dmTiposNota.h"

#include <DB.h>
#include <IBDatabase.h>
#include <System.h>
#include <Variants.h>
#include <dmConnection.h>
#include <uQD_Proc.h>

#include <QString>
#include <QVariant>

namespace uCadastroTiposNota_impl {

// A delta field that came without a value of its own.
bool SemValor(const TField& Campo) {
    const QVariant v = Campo.NewValue();
    return VarIsClear(v) || v.isNull() || VarToStr(v).trimmed().isEmpty();
}

bool Alterado(const TField& Campo) { return !VarIsClear(Campo.NewValue()) && Campo.NewValue() != Campo.OldValue(); }

// The checked columns of the audit, in the order their lines are written.
const struct {
    const char* Coluna;
    const char* Rotulo;
} Marcas[] = {
    {"lbaixa_estoque", "Atualiza Estoque"},   {"latlz_precocompra", "Atualiza Preço de Compra"},
    {"latlz_frete", "Atualiza Frete"},        {"latlz_icms", "Atualiza ICMS"},
    {"latlz_ipi", "Atualiza IPI"},            {"limprime_nobs", "Imprime Observações Fiscais"},
};

}  // namespace uCadastroTiposNota_impl

TCadastroTiposNota::TCadastroTiposNota(IConnectionSession* Sessao) : FSessao(Sessao) {
    if (FSessao) {
        for (TIBQuery* q : {&qryDados, &qryCFOP}) {
            q->SetDatabase(&FSessao->GetDatabase());
            q->SetTransaction(&FSessao->GetTransaction());
        }
    }
    qryDados.setObjectName(QStringLiteral("qryDados"));
    qryCFOP.setObjectName(QStringLiteral("qryCFOP"));
    qryDados.SQL().SetText(QStringLiteral(
        "select tn.*, c.descricao descr_class_trib_ibs_cbs from tipos_nota tn left join class_trib_ibs_cbs c on "
        "(tn.class_trib_ibs_cbs = c.codigo) where tn.id = :id"));
    qryDados.ParamByName(QStringLiteral("id")).SetDataType(ftInteger);
    qryCFOP.SQL().SetText(QStringLiteral(
        "select tnc.tipo_id, tnc.cfop, o.adescnatope descricao from operacoes o inner join tipos_nota_cfops tnc on "
        "(o.acodnatope = tnc.cfop) where tnc.tipo_id = :id"));
    qryCFOP.ParamByName(QStringLiteral("id")).SetDataType(ftInteger);
    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.SetUpdateMode(upWhereKeyOnly);
    dspDados.AddNestedDetail(qryCFOP, QStringLiteral("qryCFOP"));
    dspDados.BeforeUpdateRecord = [this](QObject*, TDataSet& Src, TDeltaDataSet& Delta, TUpdateKind K, bool&) {
        dspDadosBeforeUpdateRecord(Src, Delta, K);
    };
    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& Tabela) {
        Tabela = &D == &qryCFOP ? QStringLiteral("TIPOS_NOTA_CFOPS") : QStringLiteral("TIPOS_NOTA");
    };
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        const TProviderFlags chave = pfInUpdate | pfInWhere | pfInKey;
        D.FieldByName(QStringLiteral("id")).SetProviderFlags(chave);
        // Shown beside the code, no column of the table.
        D.FieldByName(QStringLiteral("descr_class_trib_ibs_cbs")).SetProviderFlags({});
        TDeltaDataSet& cfops = D.NestedDataSet(QStringLiteral("qryCFOP"));
        cfops.FieldByName(QStringLiteral("tipo_id")).SetProviderFlags(chave);
        cfops.FieldByName(QStringLiteral("cfop")).SetProviderFlags(chave);
        cfops.FieldByName(QStringLiteral("descricao")).SetProviderFlags({});
    };
}

TCadastroTiposNota::~TCadastroTiposNota() {
    dspDados.BeforeUpdateRecord = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

void TCadastroTiposNota::SelecionarTipo(int Id) { qryDados.ParamByName(QStringLiteral("id")).SetAsInteger(Id); }

bool TCadastroTiposNota::Gravar(TClientDataSet& Tipos) {
    try {
        if (Tipos.ApplyUpdates(0) != 0) {
            if (FSessao) FSessao->RollbackRetaining();
            return false;
        }
        if (FSessao) FSessao->CommitRetaining();
        return true;
    } catch (const EAbort&) {
        throw;  // silent, as the screen's own abort
    } catch (...) {
        // The apply's failure is the one raised; a rollback that fails too
        // leaves the session to the screen's next rollback.
        try {
            if (FSessao) FSessao->RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
}

void TCadastroTiposNota::dspDadosBeforeUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                                    TUpdateKind UpdateKind) {
    if (&SourceDS == &qryCFOP) {
        TField& tipo = DeltaDS.FieldByName(QStringLiteral("tipo_id"));
        if (UpdateKind == ukInsert && uCadastroTiposNota_impl::SemValor(tipo) && DeltaDS.Master()) {
            const TField& id = DeltaDS.Master()->FieldByName(QStringLiteral("id"));
            tipo.SetNewValue(VarIsClear(id.NewValue()) ? id.OldValue() : id.NewValue());
        }
        return;
    }
    if (UpdateKind == ukModify) {
        AuditarAlteracoes(DeltaDS);
    } else if (UpdateKind == ukDelete) {
        // A type's CFOPs go with it; nothing else points at them.
        TTiposNota::ExcluirCFOPs(DeltaDS.FieldByName(QStringLiteral("id")).OldValue(), FSessao);
    }
}

void TCadastroTiposNota::AuditarAlteracoes(TDeltaDataSet& DeltaDS) {
    const auto antigo = [&](const char* Coluna) {
        return VarToStr(DeltaDS.FieldByName(QLatin1String(Coluna)).OldValue());
    };
    const auto novo = [&](const char* Coluna) {
        return VarToStr(DeltaDS.FieldByName(QLatin1String(Coluna)).NewValue());
    };
    const QString id = antigo("id");
    const QString descricao = antigo("adescricao");
    const auto de = [&](const char* Coluna) {
        return QStringLiteral("Cod/Desc: %1-%2  -  de (%3) para (%4)").arg(id, descricao, antigo(Coluna), novo(Coluna));
    };
    if (uCadastroTiposNota_impl::Alterado(DeltaDS.FieldByName(QStringLiteral("atipo"))))
        GravarLogSistema(QStringLiteral("Tipos de Nota Alterado (Tipo) ") + de("atipo"), 4, true);
    for (const auto& m : uCadastroTiposNota_impl::Marcas) {
        if (!uCadastroTiposNota_impl::Alterado(DeltaDS.FieldByName(QLatin1String(m.Coluna)))) continue;
        const QString marcado = novo(m.Coluna).trimmed() == u"T" ? QStringLiteral("Foi Marcado")
                                                                 : QStringLiteral("Foi Desmarcado");
        GravarLogSistema(QStringLiteral("Tipos de Nota Alterado (%1) ").arg(QString::fromUtf8(m.Rotulo)) +
                             QStringLiteral("Cod/Desc: %1-%2  -  %3").arg(id, descricao, marcado),
                         4, true);
    }
    if (uCadastroTiposNota_impl::Alterado(DeltaDS.FieldByName(QStringLiteral("adescricao"))))
        GravarLogSistema(QStringLiteral("Tipos de Nota Alterado (Descrição) ") + de("adescricao"), 4, true);
}
