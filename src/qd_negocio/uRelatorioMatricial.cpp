#include "uRelatorioMatricial.h"

#include <Cp1252.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <ztFunc.h>

QStringList CabecalhoMatricialEmpresa(const QString& Titulo, int Pagina) {
    QString nome, cnpj, endereco, bairro, cidade, uf;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select arazaosocial, acgc, aendereco, abairro, acidade, auf from cademp where acodemp = :acodemp"));
    q->ParamByName(QStringLiteral("acodemp")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (!q->IsEmpty()) {
        auto texto = [&](const char* Campo) { return q->FieldByName(QString::fromLatin1(Campo)).AsString().trimmed(); };
        nome = texto("ARAZAOSOCIAL");
        cnpj = AplicarMascara(QStringLiteral("99.999.999/9999-99"), texto("ACGC"));
        endereco = texto("AENDERECO");
        bairro = texto("ABAIRRO");
        cidade = texto("ACIDADE");
        uf = texto("AUF");
    }
    const QString borda = u'+' + QString(131, u'-') + u'+';
    return {borda,
            Format(QStringLiteral("| %-105.105s  DATA  : %s |"),
                   {nome + QStringLiteral(", CNPJ: ") + cnpj, FormatDateTime(QStringLiteral("dd/mm/yy hh:nn"), Now())}),
            Format(QStringLiteral("| %-128.128s  |"), {endereco + u' ' + bairro + u' ' + cidade + u'-' + uf}),
            Format(QStringLiteral("| %-128.128s  |"), {PadC(Titulo, 128)}),
            Format(QStringLiteral("| %-118.118s  PAG: %4.4s |"), {QString(), StrZero(Pagina, 4)}),
            borda};
}

void TSaidaMatricial::Linha(const QString& Texto) { FBytes += Cp1252::Encode(Texto) + "\r\n"; }

void TSaidaMatricial::Controle(std::initializer_list<int> Bytes) {
    for (int b : Bytes) FBytes += char(b);
}
