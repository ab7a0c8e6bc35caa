#include "dmEmpresas.h"

#include "uSQLNegocio.h"

#include <IB.h>
#include <MessageHook.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uEventos.h>

#include <QCoreApplication>
#include <QStringList>

TEmpresas* EmpresaAtual = nullptr;

namespace dmEmpresas_impl {

// Every column the module writes, in the order of the update statements.
const QString Colunas = QStringLiteral(
    "ACODEMP ARAZAOSOCIAL ANOMEFANTASIA ACGC ACGF IM CRT AENDERECO NNUMERO ABAIRRO ACIDADE AUF ACEP COD_MUNICIPIO "
    "AFONE AFAX AEMAIL AENDERECOWEB ANOME_CONTATO AFONE_CONTATO AENDERECO_CONTATO NNUMERO_END_CONTATO "
    "ACOMPL_END_CONTATO ABAIRRO_CONTATO ACIDADE_CONTATO AUF_CONTATO ACEP_CONTATO GLOGOTIPO EQUIPARADA_INDUSTRIA "
    "PERFIL_SPED COD_RECEITA_SPED SIGLA INCL_PRG_CONCESSAO_CRED");

QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

}  // namespace dmEmpresas_impl

QString CodigoEmpresaAtual() {
    if (EmpresaAtual) {
        const QVariant Codigo = EmpresaAtual->GetCodigo();
        if (!VarIsNull(Codigo)) return VarToStr(Codigo);
    }
    return DadosEmpresaAtual().Codigo;
}

TEmpresas::TEmpresas(QObject* Owner, TDBContext Ctx) : TPessoas(Owner, Ctx) {
    using namespace dmEmpresas_impl;
    DSMD.setObjectName(QStringLiteral("DSMD"));
    qryCnae.setObjectName(QStringLiteral("qryCnae"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    DSCnae.setObjectName(QStringLiteral("DSCnae"));

    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM CADEMP"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("CADEMP");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("CADEMP"), Colunas.split(u' '), QStringLiteral("ACODEMP"));

    DSMD.SetDataSet(&qryDados);
    qryCnae.SetDatabase(qryDados.Database());
    qryCnae.SetTransaction(qryDados.Transaction());
    // The company's few activities lead, each finding its code by the key:
    // joined on the plain column, the engine chose to read the whole list of
    // activity codes and look each up among the company's.
    qryCnae.SQL().SetText(
        QStringLiteral("select ec.acodemp, ec.cnae_id, ec.principal, c.codigo, c.descricao from empresas_cnae ec "
                       "inner join cnae c on(c.id = ec.cnae_id + 0) where ec.acodemp = :acodemp\norder by principal "
                       "desc"));
    qryCnae.SetDataSource(&DSMD);
    qryCnae.ParamByName(QStringLiteral("acodemp")).SetDataType(ftString);

    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.SetUpdateMode(upWhereChanged);
    dspDados.AddNestedDetail(qryCnae, QStringLiteral("qryCnae"));
    cdsDados.SetProvider(&dspDados);

    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryCnae.AfterOpen = [this](TDataSet& D) { qryCnaeAfterOpen(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.AfterScroll = [this](TDataSet& D) { cdsDadosAfterScroll(D); };
    cdsDados.BeforeDelete = [this](TDataSet& D) { cdsDadosBeforeDelete(D); };
    cdsDados.OnReconcileError = MostrarErroAplicacao(OnPergunta);
    DSCnae.OnDataChange = [this](QObject*, TField* F) { DSCnaeDataChange(F); };
    dspDados.AfterUpdateRecord = [this](QObject* S, TDataSet& Src, TDeltaDataSet& D, TUpdateKind K) {
        dspDadosAfterUpdateRecord(S, Src, D, K);
    };
    dspDados.OnGetTableName = [this](QObject* S, TDataSet& D, QString& T) { dspDadosGetTableName(S, D, T); };
    dspDados.OnUpdateData = [this](QObject* S, TDeltaDataSet& D) { dspDadosUpdateData(S, D); };

    FConfig = std::make_unique<TConfig>(nullptr, TDBContext{qryDados.Database(), qryDados.Transaction()});
    // The company's settings ask whoever drives the company, when they ask.
    FConfig->OnPergunta = [this](const QString& Texto, const QString& Titulo, int Flags) {
        return Perguntar(Texto, Titulo, Flags);
    };
}

TEmpresas::~TEmpresas() {
    if (EmpresaAtual == this) EmpresaAtual = nullptr;
    DSCnae.OnDataChange = nullptr;
    DSCnae.SetDataSet(nullptr);
    cdsDados.AfterOpen = nullptr;
    cdsDados.AfterScroll = nullptr;
    cdsDados.BeforeDelete = nullptr;
    cdsDados.OnReconcileError = nullptr;
    if (cdsCnae) {
        cdsCnae->AfterOpen = nullptr;
        cdsCnae->BeforeDelete = nullptr;
    }
    cdsDados.Close();
    qryCnae.AfterOpen = nullptr;
    qryDados.AfterOpen = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

TDataSet& TEmpresas::GetDataSet() { return cdsDados; }

// The code is bound, never pasted into the statement.
bool TEmpresas::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("ACODEMP"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TEmpresas::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcoes);
    return AbrirTodos(QString());
}

bool TEmpresas::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("cademp"), QStringLiteral("acodemp"), VarToStr(Key));
}

void TEmpresas::SetSite(const QString& Value) { SetTexto(QStringLiteral("AENDERECOWEB"), Value); }
QString TEmpresas::GetSite() { return Texto(QStringLiteral("AENDERECOWEB")); }

// The key column is CHAR: its padding is not part of the code.
QVariant TEmpresas::GetCodigo() {
    if (!cdsDados.Active()) return {};
    const TField& Campo = cdsDados.FieldByName(QStringLiteral("ACODEMP"));
    return Campo.IsNull() ? QVariant() : QVariant(Campo.AsString().trimmed());
}

QString TEmpresas::GetNome() { return Texto(QStringLiteral("ARAZAOSOCIAL")); }
void TEmpresas::SetCodigo(const QVariant& Value) { FieldByName(QStringLiteral("ACODEMP")).SetValue(Value); }
void TEmpresas::SetNome(const QString& Value) { SetTexto(QStringLiteral("ARAZAOSOCIAL"), Value); }
void TEmpresas::SetFantasia(const QString& Value) { SetTexto(QStringLiteral("ANOMEFANTASIA"), Value); }
QString TEmpresas::GetFantasia() { return Texto(QStringLiteral("ANOMEFANTASIA")); }

void TEmpresas::CarregarFoto(QPixmap& Picture) { CarregarImagemDoCampo(QStringLiteral("GLOGOTIPO"), Picture); }

QString TEmpresas::GetIM() { return Texto(QStringLiteral("IM")); }
void TEmpresas::SetIM(const QString& Value) { SetTexto(QStringLiteral("IM"), Value); }
QString TEmpresas::GetCRT() { return Texto(QStringLiteral("CRT")); }
QString TEmpresas::GetFax() { return Texto(QStringLiteral("AFAX")); }
QString TEmpresas::GetPerfilSPED() { return Texto(QStringLiteral("PERFIL_SPED")); }
QString TEmpresas::GetCodReceitaSPED() { return Texto(QStringLiteral("COD_RECEITA_SPED")); }
QString TEmpresas::GetSigla() { return Texto(QStringLiteral("SIGLA")); }
bool TEmpresas::GetEquiparadaIndustria() { return Texto(QStringLiteral("EQUIPARADA_INDUSTRIA")) == u"T"; }
void TEmpresas::SetEnderecoContato(const QString& Value) { SetTexto(QStringLiteral("AENDERECO_CONTATO"), Value); }
void TEmpresas::SetBairroContato(const QString& Value) { SetTexto(QStringLiteral("ABAIRRO_CONTATO"), Value); }
void TEmpresas::SetCidadeContato(const QString& Value) { SetTexto(QStringLiteral("ACIDADE_CONTATO"), Value); }
void TEmpresas::SetUFContato(const QString& Value) { SetTexto(QStringLiteral("AUF_CONTATO"), Value); }

void TEmpresas::SetOnMudarEmpresa(TNotifyEvent Handler) { FOnMudarEmpresa = std::move(Handler); }

void TEmpresas::DoMudarEmpresa() {
    if (FOnMudarEmpresa) FOnMudarEmpresa(this);
}

// A CNPJ without eight digits has no root to share.
bool TEmpresas::MesmaRaizCNPJ(const QString& CNPJ) {
    const QString Raiz = dmEmpresas_impl::Digitos(CNPJ).left(8);
    const QString Propria = dmEmpresas_impl::Digitos(GetCGC()).left(8);
    return Raiz.size() == 8 && Raiz == Propria;
}

void TEmpresas::CopiarPara(TEmpresaAtualCopia& Copia) {
    const QVariant Codigo = GetCodigo();
    if (VarIsNull(Codigo)) return;
    TDadosEmpresaAtual Dados = Copia.Dados();
    Dados.Codigo = VarToStr(Codigo);
    Dados.UF = GetUF().trimmed();
    Copia.Definir(Dados);
}

void TEmpresas::ValidarCodMunicipio(TField& Field) {
    const QString Codigo = Field.AsString();
    if (!Codigo.isEmpty() && Codigo.size() != 7)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O código do município de ser com 7(sete) digitos, verifique e tente novamente."));
}

void TEmpresas::ValidarCNAE(TField& Field) {
    const QString Codigo = Field.AsString().trimmed();
    if (Codigo.isEmpty()) return;
    auto* Fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
    IConsultaPtr Q = Fabrica ? Fabrica->NovaConsultaNaTransacao(*qryDados.Database(), *qryDados.Transaction())
                             : ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from cnae where codigo = ") +
                        ParametroTexto(QStringLiteral("codigo"), Codigo));
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    Q->Open();
    if (Q->Fields()[0].AsInteger() == 0)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O CNAE informado não foi localizado, verifique e tente novamente"));
}

void TEmpresas::qryDadosAfterOpen(TDataSet& DataSet) {
    TPessoas::qryDadosAfterOpen(DataSet);
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TEmpresas::qryCnaeAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("codigo")).OnValidate = [this](TField& F) { ValidarCNAE(F); };
}

void TEmpresas::cdsDadosAfterOpen(TDataSet& DataSet) {
    TField& Aninhado = DataSet.FieldByName(QStringLiteral("qryCnae"));
    TClientDataSet& Cnae = cdsDados.NestedDataSet(QStringLiteral("qryCnae"));
    if (Cnae.DataSetField() != &Aninhado) Cnae.SetDataSetField(&Aninhado);
    if (cdsCnae != &Cnae) {
        cdsCnae = &Cnae;
        cdsCnae->AfterOpen = [this](TDataSet& D) { cdsCnaeAfterOpen(D); };
        cdsCnae->BeforeDelete = [this](TDataSet& D) { cdsCnaeBeforeDelete(D); };
        DSCnae.SetDataSet(cdsCnae);
    }
    // The nested rows open with their parent, before this handler could hook them.
    if (cdsCnae->Active()) cdsCnaeAfterOpen(*cdsCnae);

    if (TField* Email = DataSet.FindField(QStringLiteral("aemail"))) Email->OnValidate = TValidadorCampos::ValidarEmail;
    if (TField* Site = DataSet.FindField(QStringLiteral("aenderecoweb")))
        Site->OnValidate = TValidadorCampos::ValidarURL;
    if (TField* Municipio = DataSet.FindField(QStringLiteral("cod_municipio")))
        Municipio->OnValidate = [this](TField& F) { ValidarCodMunicipio(F); };
}

void TEmpresas::cdsDadosAfterScroll(TDataSet&) {
    if (!VarIsNull(GetCodigo())) DoMudarEmpresa();
}

void TEmpresas::cdsDadosBeforeDelete(TDataSet&) {
    if (!cdsCnae || !cdsCnae->Active()) return;
    cdsCnae->First();
    while (!cdsCnae->IsEmpty()) cdsCnae->Delete();
}

void TEmpresas::cdsCnaeAfterOpen(TDataSet& DataSet) {
    if (TField* Id = DataSet.FindField(QStringLiteral("cnae_id"))) Id->SetVisible(false);
    if (TField* Empresa = DataSet.FindField(QStringLiteral("acodemp"))) Empresa->SetVisible(false);
    if (TField* Codigo = DataSet.FindField(QStringLiteral("codigo")))
        Codigo->SetDisplayLabel(QString::fromUtf8("Código"));
    if (TField* Descricao = DataSet.FindField(QStringLiteral("descricao")))
        Descricao->SetDisplayLabel(QString::fromUtf8("Descrição"));
}

// A nested row can only be deleted while its company row is being edited.
void TEmpresas::cdsCnaeBeforeDelete(TDataSet&) {
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
}

void TEmpresas::DSCnaeDataChange(TField* Field) {
    if (!Field || Field->FieldName().toLower() != u"codigo" || Field->IsNull() || !cdsCnae) return;
    auto* Fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
    IConsultaPtr Q = Fabrica ? Fabrica->NovaConsultaNaTransacao(*qryDados.Database(), *qryDados.Transaction())
                             : ConsultaFactory->NovaConsulta();
    const QString Codigo = Field->AsString().trimmed();
    Q->GetSQL().SetText(QStringLiteral("select id, descricao from cnae where codigo = ") +
                        ParametroTexto(QStringLiteral("codigo"), Codigo));
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    Q->Open();
    if (Q->IsEmpty()) {
        cdsCnae->FieldByName(QStringLiteral("cnae_id")).Clear();
        cdsCnae->FieldByName(QStringLiteral("codigo")).Clear();
        cdsCnae->FieldByName(QStringLiteral("descricao")).Clear();
        Perguntar(QString::fromUtf8("CNAE não cadastrado"), QCoreApplication::applicationName(), MB_OK);
        return;
    }
    cdsCnae->FieldByName(QStringLiteral("cnae_id")).SetValue(Q->GetFieldValue(QStringLiteral("id")));
    cdsCnae->FieldByName(QStringLiteral("descricao")).SetValue(Q->GetFieldValue(QStringLiteral("descricao")));
}

void TEmpresas::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                           TUpdateKind UpdateKind, bool& Applied) {
    TPessoas::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (&SourceDS != &qryCnae || UpdateKind != ukInsert || !DeltaDS.Master()) return;
    TField& Empresa = DeltaDS.Master()->FieldByName(QStringLiteral("acodemp"));
    QVariant Codigo = Empresa.NewValue();
    if (VarIsClear(Codigo)) Codigo = Empresa.OldValue();  // the company's code did not change
    DeltaDS.FieldByName(QStringLiteral("acodemp")).SetNewValue(Codigo);
}

void TEmpresas::dspDadosAfterUpdateRecord(QObject*, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                          TUpdateKind UpdateKind) {
    if (&SourceDS != &qryDados || UpdateKind != ukDelete) return;
    const QString Antigo = VarToStr(DeltaDS.FieldByName(QStringLiteral("acodemp")).OldValue()).trimmed();
    bool Numerico = false;
    const int Numero = Antigo.toInt(&Numerico);
    const QString Codigo = Numerico ? QStringLiteral("%1").arg(Numero, 2, 10, QLatin1Char('0')) : Antigo;
    TSysEventLogger Logger(*qryDados.Database(), *qryDados.Transaction());
    Logger.RegistrarEventoDoUsuario(3, QString::fromUtf8("EMPRESA EXCLUÍDA. CÓDIGO = %1").arg(Codigo));
}

void TEmpresas::dspDadosGetTableName(QObject*, TDataSet& DataSet, QString& TableName) {
    if (&DataSet == &qryDados)
        TableName = QStringLiteral("CADEMP");
    else if (&DataSet == &qryCnae)
        TableName = QStringLiteral("EMPRESAS_CNAE");
}

void TEmpresas::dspDadosUpdateData(QObject*, TDeltaDataSet& DataSet) {
    const TProviderFlags Chave = pfInUpdate | pfInWhere | pfInKey;
    DataSet.FieldByName(QStringLiteral("acodemp")).SetProviderFlags(Chave);
    TDeltaDataSet& Cnae = DataSet.NestedDataSet(QStringLiteral("qryCnae"));
    Cnae.FieldByName(QStringLiteral("cnae_id")).SetProviderFlags(Chave);
    Cnae.FieldByName(QStringLiteral("acodemp")).SetProviderFlags(Chave);
    Cnae.FieldByName(QStringLiteral("codigo")).SetProviderFlags({});
    Cnae.FieldByName(QStringLiteral("descricao")).SetProviderFlags({});
}
