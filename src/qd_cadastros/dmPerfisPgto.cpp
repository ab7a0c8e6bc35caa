#include "dmPerfisPgto.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uQD_Proc.h>

namespace dmPerfisPgto_impl {

// A delta field that came without a value of its own.
bool SemValor(const TField& Campo) {
    const QVariant v = Campo.NewValue();
    return VarIsClear(v) || v.isNull() || VarToStr(v).trimmed().isEmpty();
}

QVariant ValorAtual(const TField& Campo) { return SemValor(Campo) ? Campo.OldValue() : Campo.NewValue(); }

QStringList Descricoes(TIBQuery& Lista, const QString& Coluna) {
    QStringList textos;
    if (!Lista.Active()) return textos;
    for (Lista.First(); !Lista.Eof(); Lista.Next()) textos << Lista.FieldByName(Coluna).AsString();
    return textos;
}

}  // namespace dmPerfisPgto_impl

TPerfisPgto::TPerfisPgto(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    DSMD.setObjectName(QStringLiteral("DSMD"));
    qryItems.setObjectName(QStringLiteral("qryItems"));
    qryFormasPgto.setObjectName(QStringLiteral("qryFormasPgto"));
    qryPrazos.setObjectName(QStringLiteral("qryPrazos"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));

    qryDados.SQL().SetText(QStringLiteral("select pp.*, pp.id perfil_id from perfis_pgto pp "));
    qryDados.Campos = QStringLiteral("pp.*, pp.id perfil_id");
    qryDados.Tabelas = QStringLiteral("perfis_pgto pp ");
    // The provider reads and writes through the object's transaction.
    qryDados.SetCachedUpdates(false);
    qryDados.SetUpdateObject(nullptr);

    DSMD.SetDataSet(&qryDados);
    for (TIBQuery* q : {&qryItems, &qryFormasPgto, &qryPrazos}) {
        q->SetDatabase(qryDados.Database());
        q->SetTransaction(qryDados.Transaction());
    }
    qryItems.SQL().SetText(QStringLiteral("select ppi.* from perfis_pgto_items ppi where ppi.perfil_id = :perfil_id "));
    qryItems.SetDataSource(&DSMD);
    qryItems.ParamByName(QStringLiteral("perfil_id")).SetDataType(ftInteger);
    qryFormasPgto.SQL().SetText(QStringLiteral("SELECT * FROM FORMAS_PGTO"));
    qryPrazos.SQL().SetText(QStringLiteral("SELECT * FROM PRAZOS"));

    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.SetUpdateMode(upWhereChanged);
    dspDados.AddNestedDetail(qryItems, QStringLiteral("qryItems"));
    cdsDados.SetProvider(&dspDados);

    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryItems.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    // The apply stops at the first refused row and every change stays in the
    // log, so nothing the user typed is lost.
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        Perguntar(E.Message(), QStringLiteral("Erro aplicando as alterações"), MB_OK | MB_ICONERROR);
        Action = raAbort;
    };
    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& Tabela) {
        if (&D == &qryDados)
            Tabela = QStringLiteral("PERFIS_PGTO");
        else if (&D == &qryItems)
            Tabela = QStringLiteral("PERFIS_PGTO_ITEMS");
    };
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        const TProviderFlags chave = pfInUpdate | pfInWhere | pfInKey;
        D.FieldByName(QStringLiteral("id")).SetProviderFlags(chave);
        // The alias only links the items; it is no column of the table.
        D.FieldByName(QStringLiteral("perfil_id")).SetProviderFlags({});
        D.NestedDataSet(QStringLiteral("qryItems")).FieldByName(QStringLiteral("id")).SetProviderFlags(chave);
    };

    qryFormasPgto.Open();
    qryPrazos.Open();
}

TPerfisPgto::~TPerfisPgto() {
    // The handlers reach into this object, whose members go first.
    if (cdsItems) {
        cdsItems->AfterOpen = nullptr;
        cdsItems->BeforeInsert = nullptr;
        cdsItems->BeforeEdit = nullptr;
        cdsItems->BeforeDelete = nullptr;
    }
    cdsDados.AfterOpen = nullptr;
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
    qryDados.AfterOpen = nullptr;
    qryItems.AfterOpen = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

TDataSet& TPerfisPgto::GetDataSet() { return cdsDados; }

bool TPerfisPgto::FindByKey(const QVariant& Key) {
    if (VarIsNull(Key) || VarToStr(Key).trimmed().isEmpty())
        return AbrirComCondicoes({QStringLiteral("pp.id is null")});
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    // A code that is no number names no profile.
    if (!numero) return AbrirComCondicoes({QStringLiteral("pp.id is null")});
    return AbrirComCondicoes({QStringLiteral("pp.id = :id")}, {{QStringLiteral("id"), id}});
}

bool TPerfisPgto::FindAll(const QString& Filtro, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Filtro);
}

bool TPerfisPgto::CheckExist(const QVariant& Key) {
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    return numero && ExisteChave(QStringLiteral("perfis_pgto"), QStringLiteral("id"), id);
}

QStringList TPerfisPgto::DescricoesFormas() {
    return dmPerfisPgto_impl::Descricoes(qryFormasPgto, QStringLiteral("DESCRICAO"));
}

QStringList TPerfisPgto::DescricoesPrazos() {
    return dmPerfisPgto_impl::Descricoes(qryPrazos, QStringLiteral("ADESCRICAO"));
}

void TPerfisPgto::qryDadosAfterOpen(TDataSet& DataSet) {
    // The object's own rules say what a row needs.
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    if (TField* Codigo = DataSet.FindField(QStringLiteral("codigo"))) Codigo->SetDisplayFormat(QStringLiteral("00000"));
}

void TPerfisPgto::cdsDadosAfterOpen(TDataSet& DataSet) {
    qryDadosAfterOpen(DataSet);
    TClientDataSet& itens = cdsDados.NestedDataSet(QStringLiteral("qryItems"));
    if (cdsItems != &itens) {
        cdsItems = &itens;
        cdsItems->AfterOpen = [this](TDataSet& D) { cdsItemsAfterOpen(D); };
        cdsItems->BeforeInsert = [this](TDataSet& D) { cdsItemsBeforeChange(D); };
        cdsItems->BeforeEdit = [this](TDataSet& D) { cdsItemsBeforeChange(D); };
        cdsItems->BeforeDelete = [this](TDataSet& D) { cdsItemsBeforeChange(D); };
    }
    // The nested rows open with their parent, before this handler could hook them.
    if (cdsItems->Active()) cdsItemsAfterOpen(*cdsItems);
}

void TPerfisPgto::cdsItemsAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) {
        Campo->SetRequired(false);
        Campo->SetVisible(false);
    }
    TField& forma = DataSet.FieldByName(QStringLiteral("forma_pgto_id"));
    forma.SetDisplayLabel(QStringLiteral("Forma de PGTO"));
    forma.SetVisible(true);
    LigarDescricao(forma, qryFormasPgto, QStringLiteral("ID"), QStringLiteral("DESCRICAO"));
    TField& prazo = DataSet.FieldByName(QStringLiteral("prazo_id"));
    prazo.SetDisplayLabel(QStringLiteral("Prazo de PGTO"));
    prazo.SetVisible(true);
    LigarDescricao(prazo, qryPrazos, QStringLiteral("ACODPRAZO"), QStringLiteral("ADESCRICAO"));
}

void TPerfisPgto::LigarDescricao(TField& Campo, TIBQuery& Lista, const QString& Chave, const QString& Descricao) {
    Campo.OnGetText = [&Lista, Chave, Descricao](TField& Sender, QString& Texto, bool) {
        Texto.clear();
        if (Sender.IsNull() || !Lista.Active()) return;
        Texto = VarToStr(Lista.Lookup(Chave, Sender.Value(), Descricao));
    };
    Campo.OnSetText = [&Lista, Chave, Descricao](TField& Sender, const QString& Texto) {
        if (Texto.trimmed().isEmpty()) {
            Sender.Clear();
            return;
        }
        const QVariant chave = Lista.Lookup(Descricao, Texto, Chave);
        if (VarIsNull(chave) || !chave.isValid())
            throw uAppCore::EValidationError(
                Format(QStringLiteral("%s não cadastrado(a): %s"), {Sender.DisplayLabel(), Texto}));
        Sender.SetValue(chave);
    };
}

void TPerfisPgto::cdsItemsBeforeChange(TDataSet&) {
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

void TPerfisPgto::ExcluirItens(const QVariant& Id) {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("delete from perfis_pgto_items where perfil_id = :id"));
    Q->ParamByName(QStringLiteral("id")).SetValue(Id);
    Q->Execute();
}

void TPerfisPgto::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                             TUpdateKind UpdateKind, bool& Applied) {
    using namespace dmPerfisPgto_impl;
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    TField& id = DeltaDS.FieldByName(QStringLiteral("id"));
    if (&SourceDS == &qryDados && UpdateKind == ukInsert) {
        if (SemValor(id)) id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("PERFIS_PGTO_IDGEN"), 1));
        TField& codigo = DeltaDS.FieldByName(QStringLiteral("codigo"));
        if (SemValor(codigo)) codigo.SetNewValue(id.NewValue());
    } else if (&SourceDS == &qryDados && UpdateKind == ukDelete) {
        const QVariant antigo = id.OldValue();
        ExcluirItens(antigo);
        GravarLogSistemaNaTransacao(
            QStringLiteral("Perfil de PGTO Excluído - ") +
                Format(QStringLiteral("Codigo: %.5d  Descrição: %s"),
                       {antigo.toInt(), VarToStr(DeltaDS.FieldByName(QStringLiteral("descricao")).OldValue())}),
            3, *qryDados.Transaction());
    } else if (&SourceDS == &qryItems && UpdateKind == ukInsert) {
        if (SemValor(id)) id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("PERFIS_PGTO_ITEMS_IDGEN"), 1));
        TField& perfil = DeltaDS.FieldByName(QStringLiteral("perfil_id"));
        if (SemValor(perfil) && DeltaDS.Master())
            perfil.SetNewValue(ValorAtual(DeltaDS.Master()->FieldByName(QStringLiteral("id"))));
    }
}
