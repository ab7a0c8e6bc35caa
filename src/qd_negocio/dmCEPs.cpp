#include "dmCEPs.h"

#include "uSQLNegocio.h"

#include <dmConfig.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <ztFunc.h>

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>

TCEPS* CEPS = nullptr;

namespace dmCEPs_impl {

// "AVENIDA BRASIL" → "AV. BRASIL", "RUA AVENIDA NOVA" → "R. AV. NOVA": only
// the first occurrence of each, as the registry's rows were always written.
QString AbreviarLogradouro(const QString& Logradouro) {
    QString texto = AnsiUpperCase(Logradouro);
    for (const auto& [longo, curto] : {std::pair{u"AVENIDA ", u"AV. "}, std::pair{u"RUA ", u"R. "}}) {
        const qsizetype i = texto.indexOf(QStringView(longo), 0, Qt::CaseInsensitive);
        if (i >= 0) texto.replace(i, QStringView(longo).size(), QString::fromUtf16(curto));
    }
    return texto;
}

QString Limpo(const QString& Texto) { return AnsiUpperCase(Texto.trimmed()); }

// The answer goes to ceps_ce; the trigger there makes it a registry row. The
// session's defaults are read_committed, rec_version, nowait plus
// no_auto_undo, which every writing session takes (see dmConnection).
void GravarResposta(const ICepInfo& Info) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        IConsultaPtr Q = sessao->NovaConsulta();
        Q->GetSQL().SetText(
            QStringLiteral("insert into ceps_ce (acep, tipo, alogradouro, acomplement, nome_bairro, nome_cidade, "
                           "auf, cod_municipio, aviso_desativado) values (:acep, :tipo, :alogradouro, :acomplement, "
                           ":nome_bairro, :nome_cidade, :auf, :cod_municipio, :aviso_desativado)"));
        Q->ParamByName(QStringLiteral("acep")).SetAsString(SomenteNumeros(AnsiUpperCase(Info.GetCEP())));
        Q->ParamByName(QStringLiteral("tipo")).SetAsString(QString());
        Q->ParamByName(QStringLiteral("alogradouro")).SetAsString(AbreviarLogradouro(Info.GetLogradouro()));
        Q->ParamByName(QStringLiteral("acomplement")).SetAsString(Limpo(Info.GetComplemento()));
        Q->ParamByName(QStringLiteral("nome_bairro")).SetAsString(Limpo(Info.GetBairro()));
        Q->ParamByName(QStringLiteral("nome_cidade")).SetAsString(Limpo(Info.GetCidade()));
        Q->ParamByName(QStringLiteral("auf")).SetAsString(Limpo(Info.GetUF()));
        Q->ParamByName(QStringLiteral("cod_municipio")).SetAsString(SomenteNumeros(Info.GetCodigoIBGE().trimmed()));
        Q->ParamByName(QStringLiteral("aviso_desativado")).SetAsString(QStringLiteral("F"));
        Q->Execute();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

void Exigir(const QString& Valor, const char* Mensagem) {
    if (Valor.trimmed().isEmpty()) throw uAppCore::EValidationError(QString::fromUtf8(Mensagem));
}

}  // namespace dmCEPs_impl

TCEPS::TCEPS(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    const QString Selecao = QStringLiteral(
        "select c.*, t.tipo, b.bairro_descricao, cd.cidade_descricao, cd.cidade_cod_ibge\n"
        "from ceps c\n"
        "left join bairro b on (c.bairro_id = b.bairro_id)\n"
        "left join tipos_lograd t on (c.tipo_id = t.id)\n"
        "left join cidade cd on (cd.cidade_cod_ibge = b.cidade_cod_ibge)\n");
    qryDados.SQL().SetText(Selecao + QStringLiteral("WHERE (c.ACEP = :ACEP)"));
    qryDados.Campos = QStringLiteral("c.*, t.tipo, b.bairro_descricao, cd.cidade_descricao, cd.cidade_cod_ibge");
    qryDados.Tabelas = QStringLiteral(
        "ceps c left join bairro b on (c.bairro_id = b.bairro_id)left join tipos_lograd t on (c.tipo_id = t.id)"
        "left join cidade cd on (cd.cidade_cod_ibge = b.cidade_cod_ibge)");
    DefinirAtualizacao(
        IBUpdateSQL1, QStringLiteral("ceps"),
        QStringLiteral("ACEP TIPO_ID ALOGRADOURO ANUMCEP AUF BAIRRO_ID CIDADE_ID AVISO_DESATIVADO").split(u' '),
        QStringLiteral("ACEP"));
    IBUpdateSQL1.RefreshSQL().SetText(Selecao + QStringLiteral("where\n  c.ACEP = :ACEP"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
}

TCEPS::~TCEPS() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
}

bool TCEPS::FindByKey(const QVariant& Key) {
    if (AbrirCep(Key)) return true;
    const QString Texto = VarToStr(Key);
    if (Texto.size() != 8 || !GetLocalConfig().LerBool(QStringLiteral("miscelaneas.consultar_cep_auto"), true))
        return false;
    const ICepInfoPtr Info = ConsultarCEPWeb(Texto);
    if (!Info) return false;
    GetDataSet().Close();
    dmCEPs_impl::GravarResposta(*Info);
    return AbrirCep(Key);
}

bool TCEPS::AbrirCep(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("ACEP"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TCEPS::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    return AbrirTodos(Ordem);
}

bool TCEPS::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("ceps"), QStringLiteral("acep"), VarToStr(Key));
}

QString TCEPS::GetTipo() { return FieldByName(QStringLiteral("Tipo")).AsString(); }
QString TCEPS::GetLogradouro() { return FieldByName(QStringLiteral("ALogradouro")).AsString(); }
QString TCEPS::GetBairro() { return FieldByName(QStringLiteral("bairro_descricao")).AsString(); }
QString TCEPS::GetCidade() { return FieldByName(QStringLiteral("cidade_descricao")).AsString(); }
QString TCEPS::GetUF() { return FieldByName(QStringLiteral("AUF")).AsString(); }
QString TCEPS::GetCodMunicipio() { return FieldByName(QStringLiteral("cidade_cod_ibge")).AsString(); }

QString TCEPS::GetLogradouroCompleto() {
    const QString Tipo = GetTipo();
    return (Tipo.trimmed().isEmpty() ? QString() : Tipo + u' ') + GetLogradouro();
}

bool TCEPS::CepDesativado(const QString& CEP) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select aviso_desativado from ceps where acep = :acep"));
    Q->ParamByName(QStringLiteral("acep")).SetAsString(CEP);
    Q->Open();
    return !Q->IsEmpty() && Q->Fields()[0].AsString() == u"T";
}

void TCEPS::DesativarAviso(const QString& CEP) {
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nwait"));
    sessao->StartTransaction();
    try {
        IConsultaPtr Q = sessao->NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("update ceps set aviso_desativado = 'T' where acep = :acep"));
        Q->ParamByName(QStringLiteral("acep")).SetAsString(CEP);
        Q->Execute();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

IConsultaPtr TCEPS::TiposLogradouro() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select id, tipo from tipos_lograd order by tipo"));
    Q->Open();
    return Q;
}

void TCEPS::CadastrarCep(const QVariant& TipoLogradouro, const QString& Logradouro, const QString& CEP,
                         const QString& Bairro, const QString& UF, const TPergunta& Aviso) {
    using dmCEPs_impl::Exigir;
    Exigir(CEP, "Erro: O Cep informado é inválido.");
    Exigir(Bairro, "Erro: O Bairro informado é inválido.");
    Exigir(UF, "Erro: A UF informada é inválida.");
    Exigir(Logradouro, "Erro: o Logradouro informado é inválido.");
    if (VarIsNull(TipoLogradouro))
        throw uAppCore::EValidationError(QString::fromUtf8("Erro: o Tipo de logradouro informado é inválido."));

    // The shared transaction only reads: the insert runs in a session.
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    int Inseridos = 0;
    try {
        IConsultaPtr Q = sessao->NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select bairro_id from bairro where bairro_descricao = :bairro_descricao"));
        Q->ParamByName(QStringLiteral("bairro_descricao")).SetAsString(Bairro);
        Q->Open();
        const int BairroId = Q->IsEmpty() ? 0 : Q->Fields()[0].AsInteger();
        Q->Close();
        Q->GetSQL().SetText(QStringLiteral(
            "INSERT INTO CEPS (AUF, ACEP, TIPO_ID, ALOGRADOURO, BAIRRO_ID, AVISO_DESATIVADO)  VALUES (:auf, :acep, "
            ":tipo_id, :alogradouro, :bairro_id, 'F')"));
        Q->ParamByName(QStringLiteral("auf")).SetAsString(UF);
        Q->ParamByName(QStringLiteral("acep")).SetAsString(CEP);
        Q->ParamByName(QStringLiteral("tipo_id")).SetValue(TipoLogradouro);
        Q->ParamByName(QStringLiteral("alogradouro")).SetAsString(Logradouro);
        Q->ParamByName(QStringLiteral("bairro_id")).SetAsInteger(BairroId);
        Q->Execute();
        Inseridos = Q->RowsAffected();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    if (Inseridos <= 0)
        ::Perguntar(Aviso, QString::fromUtf8("Não foi possível gravar o CEP informado no cadastro de CEPS."),
                    QStringLiteral("Cadastro de CEP"), MB_OK | MB_ICONWARNING);
}

void TCEPS::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TCEPS::qryDadosNewRecord(TDataSet& DataSet) { DataSet.FieldByName(QStringLiteral("tipo_id")).SetAsInteger(20); }
