#include "dmMarcas.h"

#include <dmConnection.h>
#include <uAppCore.h>
#include <uCadastroPessoas.h>
#include <uSQLNegocio.h>
#include <ztDBUtils.h>

#include <Variants.h>

#include <memory>

namespace dmMarcas_impl {

constexpr char Detalhe[] = "qryFornecedores";

void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

QString Codigo6(const QVariant& Valor) { return QStringLiteral("%1").arg(VarToInt(Valor), 6, 10, QLatin1Char('0')); }

}  // namespace dmMarcas_impl

using namespace dmMarcas_impl;

TMarcas::TMarcas(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryDados.SQL().SetText(
        QStringLiteral("select m.*, m.id marca_id, f.arazaosocial nome_fabricante from marcas m left join fornecedor "
                       "f on (m.cod_fabricante = f.acodfornecedor)"));
    qryDados.Campos = QStringLiteral("m.*, m.id marca_id, f.arazaosocial nome_fabricante");
    qryDados.Tabelas = QStringLiteral("marcas m left join fornecedor f on (m.cod_fabricante = f.acodfornecedor)");
    DSMarcas.SetDataSet(&qryDados);
    qryFornecedores.setObjectName(QLatin1String(Detalhe));
    qryFornecedores.SetDatabase(qryDados.Database());
    qryFornecedores.SetTransaction(qryDados.Transaction());
    qryFornecedores.SQL().SetText(
        QStringLiteral("select mf.*, f.arazaosocial nome_fornecedor from marcas_fornecedores mf left join fornecedor "
                       "f on (mf.cod_fornecedor = f.acodfornecedor) where mf.marca_id = :marca_id"));
    qryFornecedores.SetDataSource(&DSMarcas);
    qryFornecedores.ParamByName(QStringLiteral("marca_id")).SetDataType(ftInteger);
    dspDados.AddNestedDetail(qryFornecedores, QLatin1String(Detalhe));
    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& T) {
        T = &D == &qryFornecedores ? QStringLiteral("MARCAS_FORNECEDORES") : QStringLiteral("MARCAS");
    };
    // Only the tables' own columns are written; the key alone finds a row.
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        for (const auto& campo : D.Fields()) {
            const QString nome = campo->FieldName().toLower();
            if (nome == u"marca_id" && D.FindField(QStringLiteral("cod_fornecedor")))
                campo->SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
            else if (nome == u"marca_id" || nome.startsWith(u"nome_") || campo->DataType() == ftDataSet)
                campo->SetProviderFlags({});
            else if (nome == u"id")
                campo->SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
        }
    };
    cdsDados.SetProvider(&dspDados);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.BeforeInsert = [this](TDataSet& D) { cdsDadosBeforeInsert(D); };
    cdsDados.BeforeDelete = [this](TDataSet& D) { cdsDadosBeforeDelete(D); };
    cdsDados.AfterCancel = [this](TDataSet& D) { cdsDadosAfterCancel(D); };
    cdsDados.OnReconcileError = MostrarErroAplicacao(OnPergunta);
}

TMarcas::~TMarcas() {
    cdsDados.Close();
    cdsDados.AfterOpen = nullptr;
    cdsDados.BeforeInsert = nullptr;
    cdsDados.BeforeDelete = nullptr;
    cdsDados.AfterCancel = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

TDataSet& TMarcas::GetDataSet() { return cdsDados; }

bool TMarcas::FindByKey(const QVariant& Id) {
    if (VarIsClear(Id) || VarToStr(Id).trimmed().isEmpty())
        return AbrirComCondicoes({QStringLiteral("m.id is null")});
    return AbrirComCondicoes({QStringLiteral("m.id = :id")}, {{QStringLiteral("id"), Id}});
}

bool TMarcas::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TMarcas::CheckExist(const QVariant& Id) { return ExisteChave(QStringLiteral("marcas"), QStringLiteral("id"), Id); }

int TMarcas::GetId() { return cdsDados.FieldByName(QStringLiteral("id")).AsInteger(); }

QString TMarcas::GetDescricao() { return cdsDados.FieldByName(QStringLiteral("descricao")).AsString(); }

bool TMarcas::ObterDescricao(int Codigo, QString& Descricao) {
    Descricao.clear();
    auto marcas = std::make_unique<TMarcas>();
    if (!marcas->FindByKey(Codigo)) return false;
    Descricao = marcas->GetDescricao();
    return true;
}

QVariant TMarcas::NomeFornecedor(const TField& Codigo, const char* Mensagem) {
    if (Codigo.AsString().trimmed().isEmpty()) return QVariant();
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo.AsInteger());
    q->Open();
    if (q->IsEmpty()) dmMarcas_impl::Recusar(QString::fromUtf8(Mensagem));
    return q->Fields()[0].Value();
}

void TMarcas::cdsDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
    for (const char* c : {"id", "cod_fabricante"})
        DataSet.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("000000"));
    DataSet.FieldByName(QStringLiteral("cod_fabricante")).SetDisplayLabel(QStringLiteral("Código"));
    DataSet.FieldByName(QStringLiteral("nome_fabricante")).SetDisplayLabel(QStringLiteral("Nome"));
    DataSet.FieldByName(QStringLiteral("cod_fabricante")).OnValidate = [this](TField& F) {
        F.DataSet()->FieldByName(QStringLiteral("nome_fabricante")).SetValue(NomeFornecedor(F, "Fabricante não cadastrado"));
    };

    TField& aninhado = DataSet.FieldByName(QLatin1String(Detalhe));
    TClientDataSet& cds = cdsDados.NestedDataSet(QLatin1String(Detalhe));
    if (cds.DataSetField() != &aninhado) cds.SetDataSetField(&aninhado);
    cdsFornecedores = &cds;
    for (const auto& campo : cds.Fields()) campo->SetRequired(false);
    cds.FieldByName(QStringLiteral("cod_fornecedor")).SetDisplayFormat(QStringLiteral("000000"));
    cds.FieldByName(QStringLiteral("cod_fornecedor")).SetDisplayLabel(QStringLiteral("Código"));
    cds.FieldByName(QStringLiteral("nome_fornecedor")).SetDisplayLabel(QStringLiteral("Nome"));
    cds.FieldByName(QStringLiteral("cod_fornecedor")).OnValidate = [this](TField& F) {
        F.DataSet()->FieldByName(QStringLiteral("nome_fornecedor")).SetValue(NomeFornecedor(F, "Fornecedor não cadastrado"));
    };
    // A supplier row changes only with its brand in edit.
    const auto editarMarca = [this](TDataSet&) {
        if (cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
    };
    cds.BeforeInsert = editarMarca;
    cds.BeforeEdit = editarMarca;
    cds.BeforeDelete = editarMarca;
    cds.BeforePost = [this](TDataSet& D) { cdsFornecedoresBeforePost(D); };
}

// The object holds only the brand being edited.
void TMarcas::LimparDados() {
    if (!cdsDados.Active()) return;
    cdsDados.MergeChangeLog();
    cdsDados.EmptyDataSet();
}

void TMarcas::cdsDadosBeforeInsert(TDataSet&) { LimparDados(); }

void TMarcas::cdsDadosAfterCancel(TDataSet&) {
    if (cdsFornecedores && cdsFornecedores->Active() && EmEdicao(*cdsFornecedores)) cdsFornecedores->Cancel();
    if (cdsDados.ChangeCount() == 0 && cdsDados.RecordCount() > 0) return;
    LimparDados();
}

void TMarcas::cdsDadosBeforeDelete(TDataSet&) {
    if (!cdsFornecedores || !cdsFornecedores->Active()) return;
    cdsFornecedores->First();
    while (!cdsFornecedores->IsEmpty()) cdsFornecedores->Delete();
}

void TMarcas::cdsFornecedoresBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    const QVariant codigo = DataSet.FieldByName(QStringLiteral("cod_fornecedor")).Value();
    if (VarIsClear(codigo)) return;
    TClientDataSet outros;
    outros.CloneCursor(*cdsFornecedores, true);
    if (!outros.Locate(QStringLiteral("cod_fornecedor"), codigo)) return;
    const QString nome = outros.FieldByName(QStringLiteral("nome_fornecedor")).AsString();
    DataSet.Cancel();
    DataSet.Locate(QStringLiteral("cod_fornecedor"), codigo);
    dmMarcas_impl::Recusar(QString::fromUtf8("Fornecedor: %1-%2\r\nDetalhes: Já consta na listagem de fornecedores.")
                .arg(Codigo6(codigo), nome));
}

void TMarcas::ValidarDescricoes() {
    cdsDados.CheckBrowseMode();
    if (cdsDados.IsEmpty() || cdsDados.UpdateStatus() == usUnmodified) return;
    const QString descricao = cdsDados.FieldByName(QStringLiteral("descricao")).AsString().trimmed();
    if (cdsDados.UpdateStatus() == usDeleted) return;
    if (descricao.size() < 2) dmMarcas_impl::Recusar(QStringLiteral("Informe uma descrição com mais caracteres e tente novamente"));
    const bool nova = cdsDados.UpdateStatus() == usInserted;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(nova ? QStringLiteral("select count(*) from marcas where descricao = :descricao ")
                             : QStringLiteral("select count(*) from marcas where descricao = :descricao  and id <> :id"));
    q->ParamByName(QStringLiteral("descricao")).SetAsString(descricao);
    if (!nova) q->ParamByName(QStringLiteral("id")).SetAsInteger(GetId());
    q->Open();
    if (q->Fields()[0].AsInteger() > 0)
        dmMarcas_impl::Recusar(QStringLiteral("Já existe uma marca cadastrada com este mesmo nome. Verifique e tente novamente"));
}

bool TMarcas::Aplicar() {
    ValidarDescricoes();
    FIdNovo = QVariant();
    return cdsDados.ApplyUpdates(0) == 0;
}

// A new brand takes its id from the generator, and every new supplier row
// its brand's id; rows loaded with their keys may have left a generator
// behind, so a value some row already holds is skipped.
void TMarcas::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                        TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (UpdateKind != ukInsert) return;
    TField& id = DeltaDS.FieldByName(QStringLiteral("id"));
    if (&SourceDS == &qryFornecedores) {
        if (VarIsClear(id.NewValue()))
            id.SetNewValue(ProximaChaveLivre([this] { return NovaConsultaNoContexto(); },
                                             QStringLiteral("gen_marcas_fornecedores_id"),
                                             QStringLiteral("marcas_fornecedores"), QStringLiteral("id")));
        DeltaDS.FieldByName(QStringLiteral("marca_id")).SetNewValue(FIdNovo.isValid() ? FIdNovo : QVariant(GetId()));
        return;
    }
    FIdNovo = VarIsClear(id.NewValue())
                  ? QVariant(ProximaChaveLivre([this] { return NovaConsultaNoContexto(); },
                                               QStringLiteral("gen_marcas_id"), QStringLiteral("marcas"),
                                               QStringLiteral("id")))
                  : id.NewValue();
    id.SetNewValue(FIdNovo);
    DeltaDS.FieldByName(QStringLiteral("marca_id")).SetNewValue(FIdNovo);
}
