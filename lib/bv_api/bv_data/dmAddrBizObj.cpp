#include "dmAddrBizObj.h"

void TAddrBizObj::SetEndereco(const QString& Value) { SetTexto(QStringLiteral("aendereco"), Value); }
QString TAddrBizObj::GetEndereco() { return Texto(QStringLiteral("aendereco")); }
void TAddrBizObj::SetBairro(const QString& Value) { SetTexto(QStringLiteral("abairro"), Value); }
QString TAddrBizObj::GetBairro() { return Texto(QStringLiteral("abairro")); }
void TAddrBizObj::SetCidade(const QString& Value) { SetTexto(QStringLiteral("acidade"), Value); }
QString TAddrBizObj::GetCidade() { return Texto(QStringLiteral("acidade")); }
void TAddrBizObj::SetUF(const QString& Value) { SetTexto(QStringLiteral("auf"), Value); }
QString TAddrBizObj::GetUF() { return Texto(QStringLiteral("auf")); }
void TAddrBizObj::SetCEP(const QString& Value) { SetTexto(QStringLiteral("acep"), Value); }
QString TAddrBizObj::GetCEP() { return Texto(QStringLiteral("acep")); }
void TAddrBizObj::SetFone(const QString& Value) { SetTexto(QStringLiteral("afone"), Value); }
QString TAddrBizObj::GetFone() { return Texto(QStringLiteral("afone")); }
void TAddrBizObj::SetEmail(const QString& Value) { SetTexto(QStringLiteral("aemail"), Value); }
QString TAddrBizObj::GetEmail() { return Texto(QStringLiteral("aemail")); }
void TAddrBizObj::SetSite(const QString& Value) { SetTexto(QStringLiteral("asite"), Value); }
QString TAddrBizObj::GetSite() { return Texto(QStringLiteral("asite")); }

int TAddrBizObj::GetNumero() { return FieldByName(QStringLiteral("nnumero")).AsInteger(); }
void TAddrBizObj::SetNumero(int Value) { FieldByName(QStringLiteral("nnumero")).SetAsInteger(Value); }

QString TAddrBizObj::GetEnderecoCompleto() {
    const QString Endereco = GetEndereco();
    const QString Numero = Texto(QStringLiteral("nnumero"));
    if (Numero.trimmed().isEmpty()) return Endereco;
    return Endereco + QStringLiteral(", ") + Numero;
}

QString TAddrBizObj::GetCodMunicipio() { return Texto(QStringLiteral("cod_municipio")); }
void TAddrBizObj::SetCodMunicipio(const QString& Value) { SetTexto(QStringLiteral("cod_municipio"), Value); }
QString TAddrBizObj::GetCodPais() { return Texto(QStringLiteral("cod_pais")); }
void TAddrBizObj::SetCodPais(const QString& Value) { SetTexto(QStringLiteral("cod_pais"), Value); }
QString TAddrBizObj::GetPontoReferencia() { return Texto(QStringLiteral("aponto_referencia")); }
void TAddrBizObj::SetPontoReferencia(const QString& Value) { SetTexto(QStringLiteral("aponto_referencia"), Value); }

QString TAddrBizObj::Texto(const QString& Coluna) { return FieldByName(Coluna).AsString(); }
void TAddrBizObj::SetTexto(const QString& Coluna, const QString& Value) { FieldByName(Coluna).SetAsString(Value); }
