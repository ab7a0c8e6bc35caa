#include "uCartasCorrecao.h"

#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uNFeException.h>

#include <QVariantMap>

namespace uCartasCorrecao_impl {

void Gravar(const QString& Sql, const QVariantMap& Parametros) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        IConsultaPtr q = sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
        q->Execute();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

}  // namespace uCartasCorrecao_impl

using namespace uCartasCorrecao_impl;

const QString TCartasCorrecao::TipoEvento = QStringLiteral("110110");

void TCartasCorrecao::Incluir(const QVariant& NotaId, int Sequencial, const QString& Correcao) {
    Gravar(QStringLiteral("insert into notas_eventos (nota_id, sequencial, astatus, correcao, tipo_evento) values "
                          "(:nota_id, :sequencial, 'A', :correcao, :tipo_evento)"),
           {{QStringLiteral("nota_id"), NotaId},
            {QStringLiteral("sequencial"), Sequencial},
            {QStringLiteral("correcao"), Correcao},
            {QStringLiteral("tipo_evento"), TipoEvento}});
}

void TCartasCorrecao::Alterar(const QVariant& Id, const QString& Correcao) {
    Gravar(QStringLiteral("update notas_eventos set correcao = :correcao where id = :id and astatus = 'A'"),
           {{QStringLiteral("correcao"), Correcao}, {QStringLiteral("id"), Id}});
}

void TCartasCorrecao::Excluir(const QVariant& Id) {
    Gravar(QStringLiteral("delete from notas_eventos where id = :id and astatus = 'A'"), {{QStringLiteral("id"), Id}});
}

void TCartasCorrecao::Registrar(const QVariant& Id, const TcceRetornoEnvio& Retorno, const QString& Lote) {
    Gravar(QStringLiteral("update notas_eventos set dregistro = :dregistro, astatus = 'R', protocolo = :protocolo, "
                          "ambiente = :ambiente, aut_xml = :aut_xml, xml = :xml, tipo_evento = :tipo_evento "
                          "where id = :id"),
           {{QStringLiteral("dregistro"), QVariant::fromValue(Now())},
            {QStringLiteral("protocolo"), Retorno.nProt},
            {QStringLiteral("ambiente"), Retorno.tpAmb},
            {QStringLiteral("aut_xml"), Retorno.XmlEvento},
            {QStringLiteral("xml"), Lote},
            {QStringLiteral("tipo_evento"), TipoEvento},
            {QStringLiteral("id"), Id}});
}
