#include "dmRotas.h"

#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uTypes.h>

#include "uEntregasComum.h"

TRotas::TRotas(QObject* Owner, TDBContext Ctx)
    : TDocumentoEntregas(Owner, Ctx, QStringLiteral("CADROTAS"), upWhereChanged, {QStringLiteral("ROTA_ID")}),
      qryItens(AdicionarDetalhe(
          QStringLiteral("qryItens"), QStringLiteral("CADROTAS_ITENS"),
          QStringLiteral("select id, rota_id, descricao, tipo, cast(case tipo when 'C' then 'Cidade' when 'B' then "
                         "'Bairro' end as varchar(6)) desc_tipo from cadrotas_itens where rota_id = :rota_id "
                         "order by id"),
          QStringLiteral("rota_id"), {QStringLiteral("ID")}, {QStringLiteral("DESC_TIPO")})) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("cadrotas");
    cdsDados.AfterOpen = [this](TDataSet& D) {
        for (const auto& c : D.Fields()) c->SetRequired(false);
        LigarDetalhes();
    };
    cdsDados.BeforePost = [](TDataSet& D) {
        TField& d = D.FieldByName(QStringLiteral("DESCRICAO"));
        d.SetAsString(d.AsString().trimmed().toUpper());
    };
}

TRotas::~TRotas() = default;

bool TRotas::FindByKey(const QVariant& Key) { return AbrirPorId(QStringLiteral("rota_id"), Key); }

bool TRotas::FindAll(const QString&, int) {
    FExcluindo = false;
    return AbrirComCondicoes({});
}

bool TRotas::CheckExist(const QVariant& Key) {
    const QVariant id = uEntregasComum::IdDaChave(Key);
    return !id.isNull() && ExisteChave(QStringLiteral("cadrotas"), QStringLiteral("rota_id"), id);
}

void TRotas::Delete() { ExcluirComDetalhes(); }

int TRotas::GetId() { return cdsDados.FieldByName(QStringLiteral("ROTA_ID")).AsInteger(); }

void TRotas::LigarDetalhe(const QString&, TClientDataSet& Itens) {
    cdsItens = &Itens;
    Itens.AfterOpen = [](TDataSet& D) {
        for (const auto& c : D.Fields()) c->SetRequired(false);
        D.FieldByName(QStringLiteral("DESCRICAO")).SetDisplayLabel(QStringLiteral("Descrição"));
        D.FieldByName(QStringLiteral("DESC_TIPO")).SetDisplayLabel(QStringLiteral("Tipo"));
    };
    // The type's name follows its code.
    Itens.BeforePost = [](TDataSet& D) {
        const QString tipo = D.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
        D.FieldByName(QStringLiteral("DESC_TIPO"))
            .SetValue(tipo.isEmpty() ? QVariant() : QVariant(tipo == u"C" ? QStringLiteral("Cidade")
                                                                            : QStringLiteral("Bairro")));
    };
    Itens.BeforeDelete = [this](TDataSet&) { EditarCabecalho(); };
    Itens.BeforeInsert = [this](TDataSet&) { EditarCabecalho(); };
}

void TRotas::AdicionarLocal(const QString& UF, const QString& Cidade, const QString& Bairro) {
    if (UF.trimmed().isEmpty()) throw EOperacaoInvalida(QStringLiteral("Selecione uma UF e tente novamente"));
    if (Cidade.trimmed().isEmpty())
        throw EOperacaoInvalida(QStringLiteral("Selecione um município e tente novamente"));
    const QString local = (Bairro.trimmed().isEmpty() ? QString() : Bairro.trimmed() + QStringLiteral(", ")) +
                          Cidade.trimmed() + QStringLiteral(", ") + UF.trimmed();
    {
        TClientDataSet copia;
        copia.CloneCursor(*cdsItens, true);
        for (copia.First(); !copia.Eof(); copia.Next())
            if (copia.FieldByName(QStringLiteral("DESCRICAO")).AsString() == local)
                throw EOperacaoInvalida(QStringLiteral(
                    "O local selecionado já foi informado anteriormente. Verifique e tente novamente"));
    }
    // A provisional id, the last plus one; the apply draws the real one.
    int ultimo = 0;
    {
        TClientDataSet copia;
        copia.CloneCursor(*cdsItens, true);
        for (copia.First(); !copia.Eof(); copia.Next())
            ultimo = std::max(ultimo, copia.FieldByName(QStringLiteral("ID")).AsInteger());
    }
    cdsItens->Append();
    try {
        cdsItens->FieldByName(QStringLiteral("ID")).SetAsInteger(ultimo + 1);
        cdsItens->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(local);
        cdsItens->FieldByName(QStringLiteral("TIPO"))
            .SetAsString(Bairro.trimmed().isEmpty() ? QStringLiteral("C") : QStringLiteral("B"));
        cdsItens->Post();
    } catch (...) {
        cdsItens->Cancel();
        throw;
    }
}

void TRotas::AntesDeAplicar() {
    if (cdsDados.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Digite uma descrição para a Rota"));
}

int TRotas::ApplyUpdates() {
    FIdRota = cdsDados.FieldByName(QStringLiteral("ROTA_ID")).Value();
    return TDocumentoEntregas::ApplyUpdates();
}

void TRotas::AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    TField& id = DeltaDS.FieldByName(QStringLiteral("ROTA_ID"));
    if (UpdateKind == ukInsert && (VarIsNull(id.Value()) || VarIsClear(id.Value())))
        id.SetNewValue(ProximoValorGerador(QStringLiteral("CADROTAS_IDGEN")));
    FIdRota = UpdateKind == ukDelete ? id.OldValue() : id.Value();
}

void TRotas::AplicarDetalhe(const QString&, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (TDeltaDataSet* mestre = DeltaDS.Master()) {
        const QVariant id = mestre->FieldByName(QStringLiteral("ROTA_ID")).Value();
        if (!VarIsNull(id) && !VarIsClear(id)) FIdRota = id;
    }
    if (UpdateKind != ukInsert) return;
    DeltaDS.FieldByName(QStringLiteral("ID")).SetNewValue(ProximoValorGerador(QStringLiteral("CADROTAS_ITENS_IDGEN")));
    DeltaDS.FieldByName(QStringLiteral("ROTA_ID")).SetNewValue(FIdRota);
}
