#include "dmUsuariosRemoto.h"

#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include <Variants.h>

namespace dmUsuariosRemoto_impl {

// Shared with the programs that verify these digests.
constexpr const char* PrefixoSenha = "QD";

}  // namespace dmUsuariosRemoto_impl

TUsuariosRemotos::TUsuariosRemotos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("USUARIOS_REMOTOS");
    qryDados.Ordem = QStringLiteral("ID");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("USUARIOS_REMOTOS"),
                       QStringLiteral("ID NOME_USUARIO SENHA ACESSO_AUTORIZADO COD_CLIENTE COD_VENDEDOR").split(u' '),
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    // Who may reach the remote app is granted here: the registry's own
    // right, whoever saves or deletes, not only its screen.
    qryDados.BeforeDelete = [](TDataSet&) {
        ExigirDireitoNomeado(QStringLiteral("USUARIO_REMOTO"), &TPermissoes::PodeAcessar);
    };
}

TUsuariosRemotos::~TUsuariosRemotos() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.BeforeDelete = nullptr;
}

// A code that is no number finds nothing, as an unknown one does.
bool TUsuariosRemotos::FindByKey(const QVariant& Key) {
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    return AbrirPorChave(QStringLiteral("ID"), numero ? QVariant(id) : QVariant());
}

bool TUsuariosRemotos::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TUsuariosRemotos::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("usuarios_remotos"), QStringLiteral("id"), Key);
}

int TUsuariosRemotos::GetId() { return FieldByName(QStringLiteral("ID")).AsInteger(); }

QString TUsuariosRemotos::GetNomeUsuario() { return FieldByName(QStringLiteral("NOME_USUARIO")).AsString(); }

void TUsuariosRemotos::SetCodCliente(const QVariant& Valor) {
    FieldByName(QStringLiteral("COD_CLIENTE")).SetValue(Valor);
}

void TUsuariosRemotos::SetCodVendedor(const QVariant& Valor) {
    FieldByName(QStringLiteral("COD_VENDEDOR")).SetValue(Valor);
}

QString TUsuariosRemotos::Digest(const QString& Senha) {
    return TCryptService::MD5(QString::fromLatin1(dmUsuariosRemoto_impl::PrefixoSenha) + TCryptService::MD5(Senha));
}

void TUsuariosRemotos::SetSenha(const QString& Senha) {
    FieldByName(QStringLiteral("SENHA")).SetAsString(Digest(Senha));
}

QString TUsuariosRemotos::GetSenha() { return Digest(FieldByName(QStringLiteral("SENHA")).AsString()); }

bool TUsuariosRemotos::ConferirSenha(const QString& Senha) {
    return Digest(Senha).compare(FieldByName(QStringLiteral("SENHA")).AsString(), Qt::CaseInsensitive) == 0;
}

void TUsuariosRemotos::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("COD_CLIENTE")).SetDisplayFormat(QStringLiteral("00000"));
}

void TUsuariosRemotos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ACESSO_AUTORIZADO")).SetAsString(QStringLiteral("F"));
}

void TUsuariosRemotos::qryDadosBeforePost(TDataSet& DataSet) {
    ExigirDireitoNomeado(QStringLiteral("USUARIO_REMOTO"), &TPermissoes::PodeAcessar);
    if (DataSet.State() != dsInsert) return;
    DataSet.FieldByName(QStringLiteral("ID"))
        .SetAsInteger(ProximaChaveLivre([this] { return NovaConsultaNoContexto(); },
                                        QStringLiteral("USUARIOS_REMOTOS_IDGEN"), QStringLiteral("USUARIOS_REMOTOS"),
                                        QStringLiteral("ID")));
}
